/*
 * Drives a pooled scene text through one coroutine: pop in, stay, then drift while fading, and
 * finally EndCallback. Awake builds the two scale tasks once and MainRoutine resets them for each
 * showing, so Awake must have run before show. Text, size and camera are set separately and do not
 * start anything.
 */
#include "dungeon_view/hud/widgets/CombatTextIngame.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace PlayerView {

void CombatTextIngame::Awake() {
    m_ta = gameObject()->GetComponent<App::TransformAnimation>();
    if (!m_ta) m_ta = gameObject()->AddComponent<App::TransformAnimation>();
    constexpr auto kReal = TimeUtil::DeltaTimeType::UNSCALED_DELTA_TIME;
    m_taTask1 = std::make_shared<App::TransformAnimationTask>(transform(), 0.1f, 0.0f, kReal);
    // The pop goes past the resting size, up to 0.23, and the second task brings it back to 0.13.
    m_taTask1->scale(engine::Vector3{1, 1, 1} * 0.23f, true, Easing::Function::OUT_BACK);
    m_taTask2 = std::make_shared<App::TransformAnimationTask>(transform(), 0.05f, 0.0f, kReal);
    m_taTask2->scale(engine::Vector3{1, 1, 1} * 0.13f, true, Easing::Function::SMOOTHSTEP);
    if (ShadowText) m_origShadowColor = ShadowText->color();
    m_timer.end();
}

void CombatTextIngame::initialize(engine::Camera* camera) {
    if (PlayerView::Billboard* billboard = Billboard.Get()) billboard->Setup(camera, true);
}

void CombatTextIngame::setText(const std::string& text, engine::Color color) {
    if (MainText) {
        MainText->SetText(text);
        MainText->SetColor(color);
    }
    if (ShadowText) {
        ShadowText->SetText(text);
        // Fading overwrites the shadow's alpha, so the colour saved in Awake is put back with each
        // new text.
        ShadowText->SetColor(m_origShadowColor);
    }
}

void CombatTextIngame::setFontSize(int size) {
    if (MainText) MainText->SetFontSize(size);
    if (ShadowText) ShadowText->SetFontSize(size);
}

void CombatTextIngame::SetAlpha(float alpha) {
    auto fade = [alpha](engine::TextMesh* mesh) {
        if (!mesh) return;
        engine::Color c = mesh->color();
        c.a = alpha;
        mesh->SetColor(c);
    };
    fade(MainText.Get());
    fade(ShadowText.Get());
    if (engine::SpriteRenderer* icon = Icon.Get()) {
        engine::Color c = icon->color();
        c.a = alpha;
        icon->SetColor(c);
    }
}

// A showing still in progress is stopped without its EndCallback, since that call comes at the
// very end of the routine.
void CombatTextIngame::show(float stayDuration, float fadeOutDuration, engine::Vector3 move) {
    StopRoutine(m_mainRoutine);
    m_mainRoutine = {};
    m_mainRoutine = StartRoutine(MainRoutine(stayDuration, fadeOutDuration, move));
}

engine::Routine CombatTextIngame::MainRoutine(float stayDuration, float fadeOutDuration, engine::Vector3 move) {
    // A reused text may still be faded out from its last showing.
    SetAlpha(1);
    transform()->SetLocalScale({0, 0, 0});
    if (m_ta) {
        m_ta->stopAll();
        m_taTask1->reset();
        m_ta->addTask(m_taTask1);
        while (m_ta && m_ta->HasTasks()) co_await engine::NextFrame{};
        m_taTask2->reset();
        if (m_ta) m_ta->addTask(m_taTask2);
        while (m_ta && m_ta->HasTasks()) co_await engine::NextFrame{};
    }
    co_await engine::WaitRealSeconds{stayDuration};
    // The timer starts after the stay, so the text neither moves nor fades before this point.
    m_timer.set(fadeOutDuration);
    while (!m_timer.Idle()) {
        const float dt = engine::Time::unscaledDeltaTime();
        const engine::Camera* camera = Billboard ? Billboard->Camera() : nullptr;
        const engine::Transform* cam = camera ? camera->transform() : nullptr;
        const engine::Vector3 right = cam ? cam->right() : engine::Vector3::Right();
        const engine::Vector3 up = cam ? cam->up() : engine::Vector3::Up();
        const engine::Vector3 forward = cam ? cam->forward() : engine::Vector3::Forward();
        // The move vector is a speed along the camera's right, up and forward axes, read anew each
        // frame so the drift follows a turning camera. A move of {0, 2, 0} over a fade of 0.5
        // seconds climbs about 1 unit. Without a camera the world axes serve.
        transform()->SetPosition(transform()->position() + (right * move.x + up * move.y + forward * move.z) * dt);
        SetAlpha(1 - m_timer.normalizedProgress());
        m_timer.tick(dt);
        co_await engine::NextFrame{};
    }
    while (m_ta && m_ta->HasTasks()) co_await engine::NextFrame{};
    // The handle is cleared before the callback, because the callback may hand this object back to
    // its pool, and cleanUpForReuse would then stop the very routine that is still running.
    m_mainRoutine = {};
    if (EndCallback) EndCallback(this);
}

} // namespace PlayerView

#include "dungeon_view/camera/CameraFieldOfViewAnimator.h"

#include "app/config/ConfigCamera.h"
#include "dungeon_view/PresentationRandom.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/tweens_and_curves/Easing.h"

namespace PlayerView {

void CameraFieldOfViewAnimator::Awake() {
    m_camera = gameObject()->GetComponent<engine::Camera>();
    DefaultFov = App::ConfigCamera::DEFAULT_FOV;
}

float CameraFieldOfViewAnimator::Fov() const {
    engine::Camera* camera = m_camera.Get();
    return camera ? camera->fieldOfView() : DefaultFov;
}

void CameraFieldOfViewAnimator::setFov(float fov) {
    if (m_animationRoutine.IsRunning()) StopRoutine(m_animationRoutine);
    m_animationRoutine.Clear();
    if (engine::Camera* camera = m_camera.Get()) camera->SetFieldOfView(fov);
}

engine::RoutineHandle CameraFieldOfViewAnimator::animate(float targetFov, float duration, float delay) {
    if (m_animationRoutine.IsRunning()) StopRoutine(m_animationRoutine);
    m_animationRoutine = StartRoutine(animationRoutine(targetFov, duration, delay));
    return m_animationRoutine;
}

engine::Routine CameraFieldOfViewAnimator::animationRoutine(float target, float duration, float delay) {
    if (delay > 0) {
        m_timer.set(delay);
        while (!m_timer.Idle()) {
            m_timer.tick(engine::Time::unscaledDeltaTime());
            co_await engine::NextFrame{};
        }
    }
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    engine::Camera* camera = m_camera.Get();
    if (!camera) co_return;
    const float from = camera->fieldOfView();
    if (duration <= 0) {
        camera->SetFieldOfView(target);
        m_animationRoutine.Clear();
        co_return;
    }
    m_timer.set(duration);
    while (!m_timer.Idle()) {
        camera->SetFieldOfView(from + (target - from) *
                                          Easing::Apply(m_timer.normalizedProgress(), Easing::Function::SMOOTHSTEP));
        m_timer.tick(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    camera->SetFieldOfView(target);
    m_animationRoutine.Clear();
}

void CameraShake::shake(float intensity, float decay) {
    if (m_intensity > 0) return;
    m_decay = decay * 60;
    m_intensity = intensity;
    m_startPos = transform()->position();
    m_startRot = transform()->rotation();
}

namespace {
engine::Vector3 InsideUnitSphere() {
    for (;;) {
        const engine::Vector3 p{PresentationRandom::Range(-1.0f, 1.0f), PresentationRandom::Range(-1.0f, 1.0f),
                                PresentationRandom::Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1) return p;
    }
}
} // namespace

void CameraShake::FixedUpdate() {
    if (m_intensity <= 0) return;
    transform()->SetPosition(m_startPos + InsideUnitSphere() * m_intensity);
    // Component-wise, as the shake has always turned; the renderer normalises the rotation.
    engine::Quaternion q = m_startRot;
    q.x += PresentationRandom::Range(-m_intensity, m_intensity) * 0.2f;
    q.y += PresentationRandom::Range(-m_intensity, m_intensity) * 0.2f;
    q.z += PresentationRandom::Range(-m_intensity, m_intensity) * 0.2f;
    q.w += PresentationRandom::Range(-m_intensity, m_intensity) * 0.2f;
    transform()->SetRotation(q);
    m_intensity -= m_decay * engine::Time::fixedDeltaTime() * engine::Time::timeScale();
    if (m_intensity <= 0) transform()->SetRotation(m_startRot);
}

} // namespace PlayerView

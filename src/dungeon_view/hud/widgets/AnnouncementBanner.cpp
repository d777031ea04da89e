/*
 * Plays one caption at a time as a coroutine: show stops a running BannerRoutine and starts a new
 * one, which opens the strip, brings in the text, holds and folds up. With isShake the lines land
 * one after the other through Slam, with camera shakes in between; without it both fade in
 * together. The routine polls HasTasks on the tween components to learn when a step has finished.
 * The multiplier m stretches the timed waits and tweens, but not delay or the shakes.
 */
#include "dungeon_view/hud/widgets/AnnouncementBanner.h"

#include <memory>

#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace PlayerView {

void AnnouncementBanner::Awake() { m_rectTm = gameObject()->GetComponent<engine::RectTransform>(); }

// Zero scale hides the whole banner until BannerRoutine sets it back to one.
void AnnouncementBanner::OnEnable() { transform()->SetLocalScale({0, 0, 0}); }

void AnnouncementBanner::show(const std::string& line1, const std::string& line2, bool isShake, float delay,
                              float durationMultiplier, std::optional<engine::Color> bgColor) {
    StopRoutine(m_activeRoutine);
    m_activeRoutine = {};
    m_activeRoutine = StartRoutine(
        BannerRoutine(line1, line2, isShake, delay, durationMultiplier, bgColor.value_or(engine::Color::White())));
}

// Old tasks are dropped first, so a restarted banner does not have two tweens pulling at one
// scale. With a missing component or target nothing is queued, and the HasTasks waits then pass at
// once.
void AnnouncementBanner::Animate(const engine::Ref<App::TransformAnimation>& ta, engine::Transform* tm,
                                 engine::Vector3 target, float duration, Easing::Function easing) {
    if (!ta || !tm) return;
    ta->SetUseFixedStep(true);
    ta->stopAll();
    auto task =
        std::make_shared<App::TransformAnimationTask>(tm, duration, 0.0f, TimeUtil::DeltaTimeType::FIXED_DELTA_TIME);
    task->scale(target, true, easing);
    ta->addTask(task);
}

void AnnouncementBanner::Shake(float intensity, float decay) const {
    RoomView* roomView = RoomView::Current();
    if (RoomCamera* camera = roomView ? roomView->RoomCamera() : nullptr) camera->shakeCamera(intensity, decay);
}

// Shows the line at five times its size for a frame, then queues the drop to normal size. It
// returns without waiting for that tween, so the caller can time the shakes itself.
engine::Routine AnnouncementBanner::Slam(engine::Ref<engine::Text> text, engine::Ref<App::TransformAnimation> ta,
                                         engine::Ref<CanvasGroupAlphaFading> group, float m) {
    engine::Transform* tm = text ? text->transform() : nullptr;
    if (tm) tm->SetLocalScale(engine::Vector3{5, 5, 5});
    if (group) group->SetTransparent(false);
    co_await engine::NextFrame{};
    // The transform is fetched again rather than carried across the wait as a raw pointer.
    Animate(ta, text ? text->transform() : nullptr, {1, 1, 1}, 0.1f * m, Easing::Function::IN_QUART);
}

// The strings are taken by value because the routine goes on after show has returned, when the
// caller's strings may be gone.
engine::Routine AnnouncementBanner::BannerRoutine(std::string line1, std::string line2, bool isShake, float delay,
                                                  float m, engine::Color bgColor) {
    transform()->SetLocalScale({1, 1, 1});
    if (Bg) {
        Bg->transform()->SetLocalScale({1, 0, 1});
        Bg->SetColor(bgColor);
    }
    if (TextGroup1) TextGroup1->SetTransparent(true);
    if (TextGroup2) TextGroup2->SetTransparent(true);
    if (Text1 && !line1.empty()) Text1->SetText(line1);
    if (Text2 && !line2.empty()) Text2->SetText(line2);
    // A lone second line sits in the middle; below a first line it moves down by 35.
    if (Text2)
        if (auto* rect = Text2->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(line1.empty() ? engine::Vector2{0, 0} : engine::Vector2{0, -35});
    if (Bg) Bg->SetEnabled(true);
    if (Text1) Text1->SetEnabled(true);
    if (Text2) Text2->SetEnabled(true);
    co_await engine::NextFrame{};

    if (delay > 0) co_await engine::WaitSeconds{delay};

    Animate(BgTa, Bg ? Bg->transform() : nullptr, {1, 1, 1}, 0.35f * m, Easing::Function::OUT_BOUNCE);
    // The strip needs 0.35 * m to open, which leaves 0.15 * m of rest before the text.
    co_await engine::WaitSeconds{0.5 * m};

    // The deadline is fixed before the text comes in, so slams and shakes use up part of the hold
    // instead of lengthening it. With m = 1 their timed waits and last tween take about 0.85 of
    // the 2 seconds.
    const double outroTime = engine::Time::time() + 2.0 * m;
    if (!isShake) {
        if (TextGroup1) TextGroup1->AnimateToBlack(0.3f * m, 0);
        if (TextGroup2) TextGroup2->AnimateToBlack(0.3f * m, 0);
    } else {
        co_await engine::WaitSeconds{0.25 * m};
        co_await Slam(Text1, TextTa1, TextGroup1, m);
        Shake(0.1f, 0.01f);
        Shake(0.05f, 0.001f);
        co_await engine::WaitSeconds{0.3 * m};
        Shake(0.2f, 0.01f);
        Shake(0.05f, 0.001f);
        co_await Slam(Text2, TextTa2, TextGroup2, m);
        co_await engine::WaitUntil{
            [this] { return !(TextTa1 && TextTa1->HasTasks()) && !(TextTa2 && TextTa2->HasTasks()); }};
        RoomView* roomView = RoomView::Current();
        if (roomView && roomView->RoomCamera()) {
            Shake(0.03f, 0.001f);
            co_await engine::WaitSeconds{0.1 * m};
            Shake(0.02f, 0.001f);
            co_await engine::WaitSeconds{0.1 * m};
            Shake(0.01f, 0.001f);
        }
    }

    co_await engine::WaitUntil{[outroTime] { return engine::Time::time() >= outroTime; }};
    if (TextGroup1) TextGroup1->AnimateToTransparent(0.15f * m, 0);
    if (TextGroup2) TextGroup2->AnimateToTransparent(0.15f * m, 0);
    Animate(BgTa, Bg ? Bg->transform() : nullptr, {1, 0, 1}, 0.2f * m, Easing::Function::IN_BACK);

    // The parts may be disabled only once the fold has finished, or the strip would vanish
    // halfway.
    co_await engine::WaitUntil{[this] { return !(BgTa && BgTa->HasTasks()); }};
    if (Bg) Bg->SetEnabled(false);
    if (Text1) Text1->SetEnabled(false);
    if (Text2) Text2->SetEnabled(false);
    m_activeRoutine = {};
}

} // namespace PlayerView

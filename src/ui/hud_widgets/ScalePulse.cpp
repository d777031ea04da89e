/*
 * Bounces the target's scale from one routine that waits for m_enabled, queues an up and a down
 * task, and pauses once both are done. Play restarts that routine, while Stop only clears the
 * flag, which is read again at the top of the loop.
 */
#include "ui/hud_widgets/ScalePulse.h"

#include <memory>

#include "engine/GameObject.h"

namespace PlayerView {

using DT = TimeUtil::DeltaTimeType;

void ScalePulse::Awake() {
    m_enabled = PLAY_ON_AWAKE;
    m_ta = gameObject()->GetComponent<App::TransformAnimation>();
    if (!m_ta) m_ta = gameObject()->AddComponent<App::TransformAnimation>();
    m_random.Seed(InstanceId());
}

// Leaves m_enabled as it was, so a pulse that was stopped stays idle after the object is enabled
// again.
void ScalePulse::OnEnable() { m_mainRoutine = StartRoutine(MainRoutine()); }

void ScalePulse::Play() {
    if (!gameObject()->activeInHierarchy()) return;
    StopRoutine(m_mainRoutine);
    m_enabled = true;
    m_mainRoutine = StartRoutine(MainRoutine());
}

engine::Routine ScalePulse::MainRoutine() {
    co_await engine::NextFrame{};
    for (;;) {
        while (!m_enabled) co_await engine::WaitSeconds{m_random.Range(0.05f, 0.1f)};
        engine::RectTransform* target = TargetRectTm.Get();
        if (target) {
            // Play can cut a bounce short; its remaining tasks are dropped and the scale returned
            // to 1 before new ones are added.
            m_ta->stopAll();
            target->transform()->SetLocalScale({1, 1, 1});
            // Each direction takes half: 0.75 seconds up and 0.75 down for the default 1.5.
            const float half = ANIMATION_DURATION / 2;
            auto up =
                std::make_shared<App::TransformAnimationTask>(target->transform(), half, 0.0f, DT::UNSCALED_DELTA_TIME);
            up->scale({MAX_SCALE, MAX_SCALE, MAX_SCALE}, true, Easing::Function::SMOOTHSTEP);
            auto down =
                std::make_shared<App::TransformAnimationTask>(target->transform(), half, 0.0f, DT::UNSCALED_DELTA_TIME);
            down->scale({1, 1, 1}, true, Easing::Function::SMOOTHSTEP);
            m_ta->addTask(std::move(up));
            m_ta->addTask(std::move(down));
            co_await engine::WaitWhile{[this] { return m_ta->HasTasks(); }};
        }
        co_await engine::WaitRealSeconds{WAIT_BETWEEN_CYCLES};
        if (!LOOPING) m_enabled = false;
    }
}

} // namespace PlayerView

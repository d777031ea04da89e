/*
 * Moves a slider between two normalized values in a coroutine that steps once per frame on
 * unscaled time. Starting an animation or setting a value directly first stops the running one
 * through a shared handle, so two never compete for the slider. An animation stopped that way does
 * not reach its callback.
 */
#include "ui/hud_widgets/AnimatedProgressBar.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace PlayerView {

void AnimatedProgressBar::Awake() {
    if (!Slider) Slider = gameObject()->GetComponent<engine::Slider>();
}

void AnimatedProgressBar::SetValue(float v) {
    if (engine::Slider* s = Slider.Get()) s->SetNormalizedValue(v);
}

float AnimatedProgressBar::getNormalizedValue() const {
    engine::Slider* s = Slider.Get();
    return s ? s->normalizedValue() : 0.0f;
}

void AnimatedProgressBar::setNormalizedValue(float v) {
    StopRoutine(m_animationRoutine);
    m_animationRoutine.Clear();
    SetValue(v);
}

void AnimatedProgressBar::animateToNormalizedValue(float targetV, float duration,
                                                   std::optional<Easing::Function> easing,
                                                   AnimationComplete completeCallback, float delay) {
    // The start value is sampled now, not when the delay ends.
    animateToNormalizedValue(getNormalizedValue(), targetV, duration, easing, std::move(completeCallback), delay);
}

void AnimatedProgressBar::animateToNormalizedValue(float sourceV, float targetV, float duration,
                                                   std::optional<Easing::Function> easing,
                                                   AnimationComplete completeCallback, float delay) {
    if (!gameObject()->activeInHierarchy()) {
        setNormalizedValue(targetV);
        return;
    }
    StopRoutine(m_animationRoutine);
    m_animationRoutine.Clear();
    m_animationRoutine = StartRoutine(
        Animate(sourceV, targetV, duration, easing.value_or(DefaultEasing), std::move(completeCallback), delay));
}

engine::Routine AnimatedProgressBar::Animate(float sourceV, float targetV, float duration, Easing::Function easing,
                                             AnimationComplete completeCallback, float delay) {
    if (delay > 0) co_await engine::WaitRealSeconds{delay};
    // Written only after the delay, so the bar keeps its previous value while waiting.
    SetValue(sourceV);
    // A zero or negative duration skips the loop and goes straight to the target.
    m_timer.set(duration > 0 ? duration : 0);
    while (duration > 0 && !m_timer.Idle()) {
        // From 0.2 to 0.8 with linear easing, progress 0.5 gives 0.2 + 0.5 * 0.6 = 0.5.
        SetValue(sourceV + Easing::Apply(m_timer.normalizedProgress(), easing) * (targetV - sourceV));
        m_timer.tick(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing the finished step, so the exact target is set here.
    SetValue(targetV);
    // Cleared before the callback: doing it afterwards would wipe the handle of an animation the
    // callback starts.
    m_animationRoutine.Clear();
    if (completeCallback) completeCallback(*this);
}

} // namespace PlayerView

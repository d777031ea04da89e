#pragma once
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "foundation/tweens_and_curves/Easing.h"

namespace PlayerView {

// A slider (on the same object) that glides to a normalized value on real time, with an
// optional delay, and calls back when it gets there.
class AnimatedProgressBar : public engine::Component {
public:
    using AnimationComplete = std::function<void(AnimatedProgressBar&)>;

    Easing::Function DefaultEasing = Easing::Function::LINEAR;
    engine::Ref<engine::Slider> Slider;

    // On an inactive object the value is set at once and the callback is not called.
    void animateToNormalizedValue(float sourceV, float targetV, float duration,
                                  std::optional<Easing::Function> easing = std::nullopt,
                                  AnimationComplete completeCallback = {}, float delay = 0);
    // From the slider's current normalized value.
    void animateToNormalizedValue(float targetV, float duration, std::optional<Easing::Function> easing = std::nullopt,
                                  AnimationComplete completeCallback = {}, float delay = 0);
    void setNormalizedValue(float v);
    float getNormalizedValue() const;
    bool Animating() const { return m_animationRoutine.IsRunning(); }
    // A developer check: 0 to 1 in 2 s with the default easing.
    void testAnimation() { animateToNormalizedValue(0, 1, 2); }

protected:
    void Awake() override;

private:
    engine::Routine Animate(float sourceV, float targetV, float duration, Easing::Function easing,
                            AnimationComplete completeCallback, float delay);
    void SetValue(float v);

    ManualTimer m_timer;
    engine::RoutineHandle m_animationRoutine;
};

} // namespace PlayerView

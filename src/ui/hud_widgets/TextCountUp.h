#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/state_and_time/ManualTimer.h"
#include "foundation/tweens_and_curves/Easing.h"

namespace PlayerView {

// The counting of the animated text counter: amounts queued in a frame are summed (with
// overflow-checked addition) into one count from the shown value up to the new total, eased
// over the animation's duration on real time. Advanced once per frame by its owner.
class TextCountUp {
public:
    using Show = std::function<void(double value)>;

    TextCountUp();

    Easing::Function DefaultEasing = Easing::Function::OUT_QUAD;
    float AnimationDuration = 0.13f;

    void Queue(double amount) { m_queue.push_back(amount); }
    // Shows a value at once (clamped to 0 and the largest double); with clearQueue, queued
    // amounts are dropped and a count under way ends.
    void Set(double value, bool clearQueue);
    bool IsAnimating() const { return !m_queue.empty() || m_counting; }
    double CurrentValue() const { return m_currentValue; }
    // The text of a value: rounded down, in the big-number form.
    static std::string Format(double value);

    // One frame of real time dt: sums what was queued into a new count, or moves the count
    // under way on; show is called with each value the count reaches (already current), the
    // last one its target.
    void Frame(float dt, const Show& show);

private:
    std::vector<double> m_queue;
    double m_currentValue = 0;
    double m_source = 0, m_target = 0;
    bool m_counting = false;
    ManualTimer m_timer;
};

} // namespace PlayerView

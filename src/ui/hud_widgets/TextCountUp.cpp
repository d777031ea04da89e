/*
 * Turns queued amounts into one eased count at a time. While a count runs, new amounts stay
 * queued, and the first frame after it ends sums them into the next.
 */
#include "ui/hud_widgets/TextCountUp.h"

#include <algorithm>
#include <cmath>

#include "foundation/formatting/BigNumberUtils.h"
#include "foundation/maths/DoubleUtils.h"

namespace PlayerView {

using Pellworks::DoubleUtils;

TextCountUp::TextCountUp() { m_queue.reserve(20); }

void TextCountUp::Set(double value, bool clearQueue) {
    if (clearQueue) {
        m_queue.clear();
        m_counting = false;
    }
    // A NaN becomes 0 too: the counter never shows or counts from one.
    m_currentValue = value > 0 ? std::min(value, DoubleUtils::MAX_VALUE) : 0.0;
}

std::string TextCountUp::Format(double value) {
    return BigNumberUtils::Format(std::floor(value), BigNumberUtils::RoundingType::Floor, "###.00");
}

void TextCountUp::Frame(float dt, const Show& show) {
    if (!m_counting) {
        double sum = 0;
        for (double a : m_queue) sum = DoubleUtils::OverflowCheckedAddition(sum, a);
        m_queue.clear();
        // The queue is already emptied, so amounts that cancel out, such as 5 and -5, are dropped
        // without a count.
        if (sum == 0 || std::isnan(sum)) return; // look again next frame
        m_source = m_currentValue;
        m_target = DoubleUtils::OverflowCheckedAddition(m_currentValue, sum);
        m_counting = true;
        m_timer.set(AnimationDuration);
    }
    // From 100 with 30 and 20 queued the target is 150; OUT_QUAD at half progress gives 0.75, so
    // 137.5, which Format rounds down to 137. A value that is not finite skips to the target.
    if (!m_timer.Idle()) {
        const double value =
            m_source +
            static_cast<double>(Easing::Apply(m_timer.normalizedProgress(), DefaultEasing)) * (m_target - m_source);
        if (std::isfinite(value)) {
            // Must not clear the queue: that would end this count and lose amounts queued
            // meanwhile.
            Set(value, false);
            show(m_currentValue);
            m_timer.tick(dt);
            return;
        }
    }
    m_counting = false;
    Set(m_target, false);
    show(m_currentValue);
}

} // namespace PlayerView

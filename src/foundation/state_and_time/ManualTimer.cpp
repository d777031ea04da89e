/*
 * Starts, extends, ends and waits out a countdown that tick() advances.
 */
#include "foundation/state_and_time/ManualTimer.h"

#include <algorithm>

#include "engine/Time.h"

ManualTimer::ManualTimer(bool overable) : m_overable(overable) {}

ManualTimer::ManualTimer(float duration, bool /*overable*/)
    : m_originalTimeSet(duration), m_timeRemaining(duration), m_idle(false) {}

void ManualTimer::set(float duration) {
    m_originalTimeSet = duration;
    m_timeRemaining = duration;
    m_idle = false;
}

void ManualTimer::addAndClamp(float addedSeconds) {
    // Time added never exceeds the set duration: 1 of 5 seconds left plus 10 gives 5. The inner
    // max keeps the upper bound from falling below 0, which std::clamp does not allow.
    m_timeRemaining = std::clamp(m_timeRemaining + addedSeconds, 0.0f, std::max(0.0f, m_originalTimeSet));
    if (m_timeRemaining > 0) m_idle = false;
}

void ManualTimer::reset() {
    m_timeRemaining = m_originalTimeSet;
    m_idle = false;
}

void ManualTimer::end() {
    if (!m_overable) m_timeRemaining = 0;
    m_idle = true;
}

engine::Routine ManualTimer::tickUntilEndUnscaled() {
    while (!m_idle) {
        // Returns on the very tick that ends the timer, without waiting another frame.
        if (tick(engine::Time::unscaledDeltaTime())) co_return;
        co_await engine::NextFrame{};
    }
}

/*
 * Decides whether a repeat is due and schedules the next one from the time of the poll, so missed
 * repeats are not made up.
 */
#include "ui/hud_widgets/TurboClickClock.h"

#include <algorithm>

namespace PlayerView {

bool TurboClickClock::Poll(double now) {
    if (!m_dragging || m_nextTurboClickTime == 0 || now < m_nextTurboClickTime) return false;
    ++ClickCounter;
    // With an interval of 1, the first repeat is followed after 0.98 seconds, the second after
    // 0.96; from the 50th on the floor applies.
    m_nextTurboClickTime = now + static_cast<double>(std::max(CLICK_INTERVAL + CLICK_INTERVAL_MODIFICATON_PER_CLICK *
                                                                                   static_cast<float>(ClickCounter),
                                                              CLICK_INTERVAL_MIN));
    return true;
}

} // namespace PlayerView

/*
 * Turns the back key's down and up into one action on release, and converts screen density to a
 * drag threshold.
 */
#include "ui/input/BackNavigation.h"

#include <cmath>

#include "ui/Binder.h"

namespace AppPlayerView {

void BackNavigation::Frame(bool wentDown, bool wentUp, bool inputEnabled) {
    if (m_backButtonState == 0) {
        if (wentDown) m_backButtonState = 1;
        return;
    }
    if (!wentUp) return;
    m_backButtonState = 0;
    if (inputEnabled && !m_backNavigationStack.empty()) {
        auto top = m_backNavigationStack.back(); // the action may push or pop
        // An empty action on top still uses up the press, so NavigateBack is not raised.
        if (top) top();
        return;
    }
    if (IEventBus* bus = Binder::EventBus()) bus->NavigateBack();
}

int DragThreshold::Pixels(float dpi) {
    // Written this way round so that a NaN density also gets the fallback.
    if (!(dpi > 0)) return 7;
    return static_cast<int>(std::floor(dpi * DRAG_THRESHOLD_INCHES));
}

} // namespace AppPlayerView

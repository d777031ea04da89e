#pragma once
#include <functional>
#include <vector>

namespace AppPlayerView {

// The back key (Escape, which the Android back button produces) and the back-navigation
// actions: a press counts once, on release, however many frames it is held. The release
// calls the top action (which stays on the stack) while UI input is enabled, and otherwise,
// or with no action stacked, raises the UI event NavigateBack.
class BackNavigation {
public:
    void PushBackNavigationListener(std::function<void()> action) {
        m_backNavigationStack.push_back(std::move(action));
    }
    void PopBackNavigationListener() {
        if (!m_backNavigationStack.empty()) m_backNavigationStack.pop_back();
    }
    void Clear() { m_backNavigationStack.clear(); }
    size_t Count() const { return m_backNavigationStack.size(); }

    // One frame of the key: whether it went down and whether it went up this frame.
    void Frame(bool wentDown, bool wentUp, bool inputEnabled);
    int BackButtonState() const { return m_backButtonState; }

private:
    int m_backButtonState = 0; // 1: pressed and not yet released
    std::vector<std::function<void()>> m_backNavigationStack;
};

// The pointer drag threshold in pixels for a screen density: a tenth of an inch, and 7 when
// the screen reports no density (72 dpi).
struct DragThreshold {
    static constexpr float DRAG_THRESHOLD_INCHES = 0.1f;
    static int Pixels(float dpi);
};

} // namespace AppPlayerView

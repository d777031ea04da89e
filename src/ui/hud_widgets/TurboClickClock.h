#pragma once

namespace PlayerView {

// When a held button's repeats are due: the first one a short delay after the press, then
// each one a little sooner than the last, down to a floor. Times are real-time seconds.
class TurboClickClock {
public:
    static constexpr float INITIAL_DELAY = 0.15f;
    static constexpr float CLICK_INTERVAL_MODIFICATON_PER_CLICK = -0.02f;
    static constexpr float CLICK_INTERVAL_MIN = 0.0005f;

    float CLICK_INTERVAL = 1.0f;
    int ClickCounter = 0;

    void PointerDown(double now) {
        m_dragging = true;
        m_nextTurboClickTime = now + INITIAL_DELAY;
        ClickCounter = 0;
    }
    void PointerUp() {
        m_dragging = false;
        m_nextTurboClickTime = 0;
    }
    // Repeats pause while the finger is outside the button.
    void PointerExit() {
        if (m_dragging) m_nextTurboClickTime = 0;
    }
    // A finger that slides back in starts over.
    void PointerEnter(double now) {
        if (!m_dragging) return;
        m_nextTurboClickTime = now + INITIAL_DELAY;
        ClickCounter = 0;
    }
    void Reset() { PointerUp(); }
    // True when a repeat is due at `now`; the counter and the next due time then move on.
    bool Poll(double now);

    bool Dragging() const { return m_dragging; }
    double NextTurboClickTime() const { return m_nextTurboClickTime; }

private:
    bool m_dragging = false;
    // Real time kept in double: the shortest interval must stay exact late in a long session.
    double m_nextTurboClickTime = 0; // 0: none due
};

} // namespace PlayerView

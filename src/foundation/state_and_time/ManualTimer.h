#pragma once

#include "engine/Routine.h"

// A countdown that its owner advances explicitly with a time step, on whatever clock the
// owner chooses. Reports exactly once when it runs out.
class ManualTimer {
public:
    ManualTimer() = default;
    // Idle, duration 0; only this constructor makes an overable timer.
    explicit ManualTimer(bool overable);
    // Starts counting the duration. The second argument is accepted and not stored: such a
    // timer is never overable.
    explicit ManualTimer(float duration, bool overable = false);

    void set(float duration);
    bool Idle() const { return m_idle; }
    void addAndClamp(float addedSeconds);
    void reset();
    void end();
    // True exactly when this call made the timer run out. Inline: every behaviour and body
    // ticks its timers each fixed step.
    bool tick(float dt) {
        if (m_idle && !m_overable) return false;
        m_timeRemaining -= dt;
        if (m_timeRemaining > 0) return false;
        if (m_idle) return false;
        if (!m_overable) m_timeRemaining = 0;
        m_idle = true;
        return true;
    }

    float timeRemaining() const { return m_timeRemaining; }
    float timeElapsed() const { return m_originalTimeSet - m_timeRemaining; }
    float originalTimeSet() const { return m_originalTimeSet; }
    // The elapsed share clamped to [0, 1] (a NaN passes through).
    float normalizedProgress() const {
        if (m_originalTimeSet <= 0) return 1.0f;
        const float share = (m_originalTimeSet - m_timeRemaining) / m_originalTimeSet;
        return share < 0.0f ? 0.0f : (1.0f < share ? 1.0f : share);
    }
    bool overable() const { return m_overable; }

    // Ticks with the real frame step once per frame until the timer runs out. The timer
    // must outlive the routine.
    engine::Routine tickUntilEndUnscaled();

private:
    float m_originalTimeSet = 0;
    float m_timeRemaining = 0;
    bool m_idle = true;
    bool m_overable = false;
};

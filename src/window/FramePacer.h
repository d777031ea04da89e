#pragma once

namespace window {

// Keeps a simulation that steps in fixed frames at real time (or a multiple of it), and says
// which frames to draw: every frame while the simulation keeps up, and at most the display's
// rate when it runs faster than that. Times are seconds on any steady clock.
class FramePacer {
public:
    FramePacer(double frameSeconds, double speed, double drawRate = 60)
        : m_frame(frameSeconds), m_speed(speed > 0 ? speed : 1), m_drawInterval(1.0 / drawRate) {}

    // After a simulated frame: whether to draw it, given the time now.
    bool ShouldDraw(double now);
    // How long to wait until the frame just simulated is due (0 when behind).
    double WaitSeconds(double now) const;
    double speed() const { return m_speed; }

private:
    double m_frame, m_speed, m_drawInterval;
    double m_start = -1;
    long long m_frames = 0;
    double m_lastDraw = -1e9;
};

} // namespace window

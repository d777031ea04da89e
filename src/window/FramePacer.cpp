#include "window/FramePacer.h"

#include <algorithm>

namespace window {

namespace {
// Behind by more than this, the pacer stops trying to catch up (a pause in a debugger, a slow
// reply) and counts from now.
constexpr double kMaxLagSeconds = 0.5;
} // namespace

bool FramePacer::ShouldDraw(double now) {
    const double step = m_frame / m_speed;
    if (m_start < 0) m_start = now;
    ++m_frames;
    const double due = m_start + static_cast<double>(m_frames) * step;
    if (now - due > kMaxLagSeconds) m_start = now - static_cast<double>(m_frames) * step;
    // Frames slower than the display are all drawn; faster ones at the display's rate.
    if (now - m_lastDraw + 1e-6 < m_drawInterval) return false;
    m_lastDraw = now;
    return true;
}

double FramePacer::WaitSeconds(double now) const {
    if (m_start < 0) return 0;
    const double next = m_start + static_cast<double>(m_frames) * m_frame / m_speed;
    return std::max(0.0, next - now);
}

} // namespace window

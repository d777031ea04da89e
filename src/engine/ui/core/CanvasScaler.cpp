/*
 * Works out the canvas scale factor for a given screen size, and reports changed settings to the
 * UI system as a screen change.
 */
#include "engine/ui/core/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/core/UiSystem.h"

namespace engine {

void CanvasScaler::Changed() {
    if (UiSystem* u = ui()) u->MarkScreenChanged();
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (m_mode == ScaleMode::ConstantPixelSize) return m_scaleFactor > 0 ? m_scaleFactor : 1;
    // Keeps both ratios positive, as the logarithms below need.
    if (m_reference.x <= 0 || m_reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float sx = screen.x / m_reference.x, sy = screen.y / m_reference.y;
    switch (m_match) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        const float t = std::clamp(m_matchWidthOrHeight, 0.0f, 1.0f);
        // Blends in log space so that opposite ratios cancel: 2 and 0.5 at t = 0.5 give 1, where a
        // plain average would give 1.25.
        return std::pow(2.0f, std::log2(sx) * (1 - t) + std::log2(sy) * t);
    }
    }
}

} // namespace engine

#include "ui/scroll/FixedScrollSettle.h"

#include <cmath>

namespace AppPlayerView {

float FixedScrollSettle::Step(float p, float s, float dt) {
    if (!(s > 0)) return 0;          // no extent: nothing to settle on
    const float r = std::fmod(p, s); // the sign of p
    if (std::fabs(r) <= s / 2) return -r * dt * POWER;
    const float sign = p <= 0 ? -1.0f : 1.0f;
    return (s * sign - r) * dt * POWER;
}

} // namespace AppPlayerView

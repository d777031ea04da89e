#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/SpatialHash.h"

namespace engine {

// A ray's quick test against the filed bounding boxes (padded, so rounding never drops a hit):
// whether it passes through one within a distance, an axis at a time, each stopping it once it
// fails.
class RayBoundsTest {
public:
    RayBoundsTest(Vector3 origin, Vector3 direction, float maxDistance) {
        // Per axis: the inverse direction, and the box around the whole ray, padded like the
        // filed bounds, for a first quick look. An endless ray's far end is the infinity of
        // the direction's sign.
        m_origin = origin;
        const bool endless = std::isinf(maxDistance);
        auto axis = [&](float o, float d, float& inverse, bool& parallel, float& lo, float& hi) {
            parallel = d == 0.0f;
            inverse = parallel ? INFINITY : 1.0f / d;
            const float end = parallel ? o : (endless ? (d > 0 ? INFINITY : -INFINITY) : o + d * maxDistance);
            const float pad = 1e-4f + 1e-5f * std::max(std::fabs(o), std::fabs(end));
            lo = std::min(o, end) - pad;
            hi = std::max(o, end) + pad;
        };
        axis(origin.x, direction.x, m_inverse.x, m_parallel[0], m_lo.x, m_hi.x);
        axis(origin.y, direction.y, m_inverse.y, m_parallel[1], m_lo.y, m_hi.y);
        axis(origin.z, direction.z, m_inverse.z, m_parallel[2], m_lo.z, m_hi.z);
    }
    bool Passes(const SpatialHash::Entry& e, float maxDistance) const {
        const Bounds& b = e.bounds;
        if (b.max.x < m_lo.x || b.min.x > m_hi.x || b.max.z < m_lo.z || b.min.z > m_hi.z || b.max.y < m_lo.y ||
            b.min.y > m_hi.y)
            return false;
        return PassesNotClearOfBox(e, maxDistance);
    }
    // Passes for an entry whose bounds are known not to be clear of box(), as the spatial
    // hash's ray walks around that box hand them on: the slab test alone.
    bool PassesNotClearOfBox(const SpatialHash::Entry& e, float maxDistance) const {
        const Bounds& b = e.bounds;
        float t0 = 0, t1 = maxDistance;
        return Axis(b.min.x, b.max.x, m_origin.x, m_inverse.x, m_parallel[0], t0, t1) &&
               Axis(b.min.z, b.max.z, m_origin.z, m_inverse.z, m_parallel[2], t0, t1) &&
               Axis(b.min.y, b.max.y, m_origin.y, m_inverse.y, m_parallel[1], t0, t1);
    }
    // The box around the ray that Passes tests first.
    Bounds box() const { return {m_lo, m_hi}; }

private:
    static bool Axis(float lo, float hi, float o, float inverse, bool parallel, float& t0, float& t1) {
        if (parallel) return o >= lo && o <= hi;
        float a = (lo - o) * inverse, c = (hi - o) * inverse;
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        return t0 <= t1;
    }

    Vector3 m_origin, m_inverse, m_lo, m_hi;
    bool m_parallel[3] = {};
};

} // namespace engine

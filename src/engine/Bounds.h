/*
 * Keeps an axis-aligned box as centre and half size, and works out its corners whenever a test or
 * a change needs them. Both Encapsulate overloads widen the corners and hand them to SetMinMax,
 * which rebuilds the stored pair.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {

// An axis-aligned box given by its centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the half: a size of 4 on an axis is stored as an extent of 2.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        Bounds b;
        b.SetMinMax(min, max);
        return b;
    }
    constexpr bool operator==(const Bounds&) const = default;

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        // The extents come first because the centre is derived from them: min 2 and max 6 give
        // extent 2, then centre 4.
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    constexpr void Encapsulate(Vector3 p) {
        Vector3 lo = Min(), hi = Max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    constexpr void Encapsulate(const Bounds& b) {
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
    constexpr bool Contains(Vector3 p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& b) const {
        Vector3 lo = Min(), hi = Max(), blo = b.Min(), bhi = b.Max();
        // Boxes that only touch count as intersecting, since the comparisons include equality.
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
    }
};

} // namespace engine

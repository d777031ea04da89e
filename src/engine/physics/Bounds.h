/*
 * Describes the space a collider shape fills as a box, with point and box tests that count
 * touching faces and a union done in place.
 */
#pragma once
#include <algorithm>

#include "engine/Math.h"

namespace engine {

// An axis-aligned box in world space, given by its corners.
struct Bounds {
    // The tests and sizes expect min to be no greater than max on each axis; nothing here enforces
    // it.
    Vector3 min;
    Vector3 max;

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    Vector3 extents() const { return (max - min) * 0.5f; }
    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    // Merged axis by axis: x ranges 0..1 and 3..4 become 0..4, gap included.
    void Encapsulate(const Bounds& o) {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)};
    }
};

} // namespace engine

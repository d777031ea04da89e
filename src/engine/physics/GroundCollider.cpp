/*
 * Turns a ground's width and depth into a flat upright box, sharing BoxCollider's rules for scale
 * and facing.
 */
#include "engine/physics/GroundCollider.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {
// Infinity passes through, which keeps an unbounded ground possible.
float Sized(float v) { return std::isnan(v) ? 0.0f : std::fabs(v); }
} // namespace

void GroundCollider::SetSize(Vector2 size) {
    m_size = {Sized(size.x), Sized(size.y)};
    ShapeChanged();
}

void GroundCollider::SetCenter(Vector3 center) {
    m_center = center;
    ShapeChanged();
}

Shape GroundCollider::ComputeShape() const {
    // The Vector2's y is the depth along z.
    return BoxCollider::UprightBox(*transform(), m_center, {m_size.x, 0.0f, m_size.y});
}

} // namespace engine

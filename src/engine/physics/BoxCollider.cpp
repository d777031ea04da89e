#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {
namespace {
float Sized(float v) { return std::isnan(v) ? 0.0f : std::fabs(v); }
// An infinite size stays infinite at any scale but 0.
float Scaled(float size, float scale) { return scale == 0.0f ? 0.0f : size * std::fabs(scale); }
} // namespace

void BoxCollider::SetSize(Vector3 size) {
    m_size = {Sized(size.x), Sized(size.y), Sized(size.z)};
    ShapeChanged();
}

void BoxCollider::SetCenter(Vector3 center) {
    m_center = center;
    ShapeChanged();
}

Shape BoxCollider::UprightBox(const Transform& t, Vector3 center, Vector3 size) {
    Vector3 s = t.lossyScale();
    Vector3 half{Scaled(size.x, s.x) * 0.5f, Scaled(size.y, s.y) * 0.5f, Scaled(size.z, s.z) * 0.5f};
    Vector3 f = t.forward();
    if (f.x * f.x + f.z * f.z < 1e-10f) {
        // Facing straight up or down: the object's x axis still lies on the ground plane.
        Vector3 r = t.right();
        f = {-r.z, 0, r.x};
    }
    return Shape::Box(t.TransformPoint(center), half, f.x, f.z);
}

Shape BoxCollider::ComputeShape() const { return UprightBox(*transform(), m_center, m_size); }

} // namespace engine

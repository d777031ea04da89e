#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    m_radius = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
    ShapeChanged();
}

void SphereCollider::SetCenter(Vector3 center) {
    m_center = center;
    ShapeChanged();
}

Shape SphereCollider::ComputeShape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    // A sphere round its object's own point (shots) sits at its position: the same point
    // without turning and scaling a zero offset.
    const Vector3 center = m_center == Vector3::Zero() ? t->position() : t->TransformPoint(m_center);
    return Shape::Sphere(center, m_radius * scale);
}

} // namespace engine

#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a point of its object, scaled by the object's largest scale.
class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ColliderRole::Obstacle) {}

    float radius() const { return m_radius; }
    void SetRadius(float radius);
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 center);

protected:
    Shape ComputeShape() const override;

private:
    float m_radius = 0.5f;
    Vector3 m_center;
};

} // namespace engine

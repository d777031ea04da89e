#pragma once
#include "engine/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// A flat walkable region at the height of its centre: a rectangle of the given width (x) and
// depth (z) in its object's frame, turned with the object about the vertical; infinite sizes
// make a plane. Controllers stand on grounds and are never held back by them.
class GroundCollider final : public Collider {
public:
    GroundCollider() : Collider(ColliderRole::Ground) {}

    // Width along the object's x axis and depth along its z axis.
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 center);

protected:
    Shape ComputeShape() const override;

private:
    Vector2 m_size{INFINITY, INFINITY};
    Vector3 m_center;
};

} // namespace engine

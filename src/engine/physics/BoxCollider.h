#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class Transform;

// A box in its object's frame. It turns with the object about the vertical only: a tilted
// object's box keeps upright, turned to where the object faces on the ground plane.
class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ColliderRole::Obstacle) {}

    Vector3 size() const { return m_size; }
    void SetSize(Vector3 size);
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 center);

    // The upright box of the given size around a point of the transform's frame.
    static Shape UprightBox(const Transform& transform, Vector3 center, Vector3 size);

protected:
    Shape ComputeShape() const override;

private:
    Vector3 m_size = Vector3::One();
    Vector3 m_center;
};

} // namespace engine

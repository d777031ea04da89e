#pragma once
#include "engine/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

// An upright capsule that moves with collision: a move slides on the ground plane along the
// obstacles in its way (other controllers included) and then stands on the highest ground, box
// or sphere below its axis that is at most the step offset above its foot; with nothing below
// it keeps its height. Its shape does not turn with the object. The radius scales with the
// object's larger ground-plane scale, the height with its vertical scale.
class CharacterController final : public Collider {
public:
    CharacterController() : Collider(ColliderRole::Controller) {}

    float radius() const { return m_radius; }
    void SetRadius(float radius);
    // Total height, both rounded ends included; never less than the diameter.
    float height() const { return m_height; }
    void SetHeight(float height);
    // The capsule's middle in the object's frame.
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 center);
    float stepOffset() const { return m_stepOffset; }
    void SetStepOffset(float offset);

    // Moves by the motion: its ground-plane part slides, its vertical part is applied before
    // the capsule settles on the ground. Refused (no move, log line) while disabled.
    CollisionFlags Move(Vector3 motion);
    // The same move, then the object's world height set to transformY (left alone when it is
    // already equal), as Move followed by SetPosition would: the world files the controller
    // once, at its final place.
    CollisionFlags Move(Vector3 motion, float transformY);
    // Sets the object's world rotation, as Transform::SetRotation does. The capsule does not
    // turn with it, and when the turn leaves its middle where it was (a middle on the vertical
    // axis, turned about it) the world keeps it filed as it is instead of refiling it.
    void Turn(Quaternion rotation);
    bool isGrounded() const { return m_grounded; }
    CollisionFlags collisionFlags() const { return m_flags; }

protected:
    Shape ComputeShape() const override;

private:
    friend class PhysicsWorld;
    CollisionFlags MoveTo(Vector3 motion, const float* transformY);
    // The shape where the transform puts it now, worked out again only as far as the transform
    // changed since the last time: a move or a turn about its axis leaves its size alone. The
    // same arithmetic as ComputeShape, so the same shape.
    Shape FollowShape() const;

    float m_radius = 0.5f;
    float m_height = 2.0f;
    Vector3 m_center;
    float m_stepOffset = 0.3f;
    // The capsule's middle from the object's own point, turned and scaled as when the shape was
    // last worked out: a move changes only the position, so the world shape after it needs just
    // this added (the same arithmetic as transforming the middle afresh).
    mutable Vector3 m_placedCenter;
    // What the shape was last worked out from (the object's local turn and scale, its lossy
    // scale) and the size that came of it, while no setting changed since.
    mutable Quaternion m_placedRotation;
    mutable Vector3 m_placedScale;
    mutable Vector3 m_sizedScale;
    mutable float m_sizedRadius = 0, m_sizedHalfSegment = 0;
    mutable bool m_sized = false;
    bool m_grounded = false;
    CollisionFlags m_flags = CollisionFlags::None;
};

} // namespace engine

/*
 * Keeps a controller's capsule settings and works out its world shape, leaving the sliding and
 * settling to the physics world. A setter drops the remembered size and marks the collider
 * changed; FollowShape then recomputes what is out of date, and its placed middle is reused by the
 * world after a move or turn.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// NaN and both infinities become 0, as does a negative value.
float NonNegative(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }
} // namespace

void CharacterController::SetRadius(float radius) {
    // FollowShape compares only the transform's values, so a changed setting must drop the
    // remembered size itself.
    m_sized = false;
    m_radius = NonNegative(radius);
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    m_sized = false;
    m_height = NonNegative(height);
    ShapeChanged();
}

void CharacterController::SetCenter(Vector3 center) {
    m_sized = false;
    m_center = center;
    ShapeChanged();
}

// No part of the shape, so nothing is refiled; the next move reads it.
void CharacterController::SetStepOffset(float offset) { m_stepOffset = NonNegative(offset); }

CollisionFlags CharacterController::Move(Vector3 motion) { return MoveTo(motion, nullptr); }

CollisionFlags CharacterController::Move(Vector3 motion, float transformY) { return MoveTo(motion, &transformY); }

CollisionFlags CharacterController::MoveTo(Vector3 motion, const float* transformY) {
    if (!world()) {
        Log::Warning("A disabled character controller cannot move: \"" + name() + "\"");
    } else if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::Warning("A character controller ignores a move that is not finite: \"" + name() + "\"");
    } else {
        // The world writes m_grounded through the reference.
        m_flags = world()->Move(*this, motion, m_grounded, transformY);
        return m_flags;
    }
    // A refused move still ends at the height asked for.
    if (transformY) PhysicsWorld::SetHeight(*transform(), *transformY);
    return CollisionFlags::None;
}

void CharacterController::Turn(Quaternion rotation) {
    if (world())
        world()->Turn(*this, rotation);
    else
        transform()->SetRotation(rotation);
}

Shape CharacterController::ComputeShape() const {
    // Forces a full recompute, which also refreshes the remembered values.
    m_sized = false;
    return FollowShape();
}

Shape CharacterController::FollowShape() const {
    // Compared bit for bit: a zero's sign or a NaN could change the arithmetic.
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    const Quaternion rotation = t->localRotation();
    const Vector3 scale = t->localScale();
    if (!m_sized || !same(s, m_sizedScale)) {
        // Radius 0.5 and height 2 at scale (2, 1, 3) give r = 1.5 and h = max(2, 3) = 3, so the
        // half segment is 0: a sphere.
        const float r = m_radius * std::max(std::fabs(s.x), std::fabs(s.z));
        const float h = std::max(m_height * std::fabs(s.y), 2.0f * r);
        m_sizedScale = s;
        m_sizedRadius = r;
        m_sizedHalfSegment = h * 0.5f - r;
    }
    if (!m_sized || !same(rotation, m_placedRotation) || !same(scale, m_placedScale)) {
        // Kept in the parent's frame without the object's position, so a plain move leaves it
        // valid.
        m_placedCenter = rotation * Vector3::Scale(scale, m_center);
        m_placedRotation = rotation;
        m_placedScale = scale;
    }
    m_sized = true;
    const Vector3 local = t->localPosition() + m_placedCenter;
    const Transform* parent = t->parent();
    return Shape::Capsule(parent ? parent->TransformPoint(local) : local, m_sizedRadius, m_sizedHalfSegment);
}

} // namespace engine

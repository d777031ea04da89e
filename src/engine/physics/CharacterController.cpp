#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
float NonNegative(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }
} // namespace

void CharacterController::SetRadius(float radius) {
    m_radius = NonNegative(radius);
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    m_height = NonNegative(height);
    ShapeChanged();
}

void CharacterController::SetCenter(Vector3 center) {
    m_center = center;
    ShapeChanged();
}

void CharacterController::SetStepOffset(float offset) { m_stepOffset = NonNegative(offset); }

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!world()) {
        Log::Warning("A disabled character controller cannot move: \"" + name() + "\"");
        return CollisionFlags::None;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::Warning("A character controller ignores a move that is not finite: \"" + name() + "\"");
        return CollisionFlags::None;
    }
    m_flags = world()->Move(*this, motion, m_grounded);
    return m_flags;
}

Shape CharacterController::ComputeShape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    float r = m_radius * std::max(std::fabs(s.x), std::fabs(s.z));
    float h = std::max(m_height * std::fabs(s.y), 2.0f * r);
    m_placedCenter = t->localRotation() * Vector3::Scale(t->localScale(), m_center);
    const Vector3 local = t->localPosition() + m_placedCenter;
    const Transform* parent = t->parent();
    return Shape::Capsule(parent ? parent->TransformPoint(local) : local, r, h * 0.5f - r);
}

} // namespace engine

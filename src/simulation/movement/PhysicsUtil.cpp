/*
 * Measures distances between characters, tests for ground below a point and slows a velocity by
 * drag, keeping no state of its own. Positions come from the transform of a character's body.
 */
#include "simulation/movement/PhysicsUtil.h"

#include <algorithm>
#include <limits>

#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"

namespace GameLogic {
namespace {

// Null when the character has no body or its body is destroyed, which both distances below turn
// into infinity, so a "closer than" test fails for it.
const engine::Transform* BodyOf(const CharacterInstance& c) {
    PhysicsBody* body = c.PhysicsBody();
    return body ? body->Transform() : nullptr;
}

} // namespace

float PhysicsUtil::DistBetween(const CharacterInstance& a, const CharacterInstance& b) {
    const engine::Transform* ta = BodyOf(a);
    const engine::Transform* tb = BodyOf(b);
    if (!ta || !tb) return std::numeric_limits<float>::infinity();
    return engine::Vector3::Distance(ta->position(), tb->position());
}

float PhysicsUtil::DistBetween(const CharacterInstance& character, engine::Vector3 point) {
    const engine::Transform* t = BodyOf(character);
    return t ? engine::Vector3::Distance(t->position(), point) : std::numeric_limits<float>::infinity();
}

bool PhysicsUtil::IsOnSurface(engine::Vector3 point, float distanceDown, int32_t layerMask) {
    return engine::Physics::Raycast(point, engine::Vector3::Down(), distanceDown, layerMask).has_value();
}

bool PhysicsUtil::IsOnSurface(const engine::Transform& transform, const engine::Collider& collider, float extraDistance,
                              int32_t layerMask) {
    return IsOnSurface(transform.position(), collider.bounds().extents().y + extraDistance, layerMask);
}

void PhysicsUtil::ApplyDrag(engine::Vector3& velocity, float dragPerSecond, float timeStep) {
    const float length = velocity.Magnitude();
    // A resting velocity has no direction, and the division below would be by zero.
    if (length <= 0.0f) return;
    // At a drag of 8 and a step of 0.02, a length of 10 loses 1.6 and becomes 8.4. From a step of
    // 0.125 the loss reaches the whole length, and the floor of 0 keeps the velocity from
    // reversing.
    const float shortened = std::max(0.0f, length - length * dragPerSecond * timeStep);
    velocity = velocity / length * shortened;
}

} // namespace GameLogic

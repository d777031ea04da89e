/*
 * Looks up a character's position through its physics body, so callers need no null check.
 */
#include "gameplay/systems/ICharacterInstance.h"

#include "engine/Transform.h"

namespace GameLogic {

engine::Vector3 ICharacterInstance::BodyPosition() const {
    const engine::Component* body = GetPhysicsBody();
    return body ? body->transform()->position() : engine::Vector3{};
}

} // namespace GameLogic

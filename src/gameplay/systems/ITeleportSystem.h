#pragma once
#include "engine/Math.h"

namespace GameLogic {

class ICharacterInstance;

// Queues and runs character teleports.
class ITeleportSystem {
public:
    virtual ~ITeleportSystem() = default;
    // Empties the queue and starts the jump on the character's body.
    virtual void TeleportCharacter(ICharacterInstance* character, engine::Vector3 targetWorldPt, float waitBefore) = 0;
    virtual void TeleportCharacterQueued(ICharacterInstance* character, engine::Vector3 targetWorldPt) = 0;
};

} // namespace GameLogic

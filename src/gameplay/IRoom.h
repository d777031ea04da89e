#pragma once
#include "engine/Math.h"

namespace GameLogic {

// The level of the current floor as the logic layer sees it.
class IRoom {
public:
    // A place where characters appear.
    struct Spawnpoint {
        engine::Vector3 WorldPt;
        engine::Quaternion WorldRot;
    };

    virtual ~IRoom() = default;

    // The floor's end has been set off; nothing more completes it until it is cleared.
    virtual bool CompletionTriggered() const = 0;
};

} // namespace GameLogic

#pragma once
#include "engine/Component.h"

namespace GameLogic {

// The component that mirrors the run's phase into a state machine.
class IGameplayStateMachine {
public:
    virtual ~IGameplayStateMachine() = default;
    // The component itself: the owner on which the phase states run their routines.
    virtual engine::Component* Behaviour() = 0;
};

} // namespace GameLogic

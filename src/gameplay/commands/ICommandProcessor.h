#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Runs commands as routines, each the moment it is handed over (no queue); the first steps of
// a body run inside the call. The returned handle can be waited on, and is empty when the body
// ended inside the call (or could not start).
class ICommandProcessor {
public:
    virtual ~ICommandProcessor() = default;

    // On the processor's routine executor (the application context).
    virtual engine::RoutineHandle execute(std::shared_ptr<ICommand> command, float delaySeconds) = 0;
    // On the character's physics body, so that the command stops with the character.
    virtual engine::RoutineHandle executeCharacterSpecific(ICharacterInstance* character,
                                                           std::shared_ptr<ICommand> command, float delaySeconds) = 0;
    // Stops a command routine running on the owner and clears the handle; nothing when empty.
    virtual void stopCommand(engine::Component* owner, engine::RoutineHandle& commandRoutine) = 0;
};

} // namespace GameLogic

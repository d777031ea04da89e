#pragma once
#include "engine/Routine.h"

namespace GameLogic {

class ICharacterInstance;

// Stops a command routine that runs on the character's physics body and clears its handle,
// through the command processor (directly on the body when none is registered).
void StopCharacterCommandRoutine(ICharacterInstance& character, engine::RoutineHandle& routine);

} // namespace GameLogic

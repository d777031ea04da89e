/*
 * Both routes hand over the character's physics body as owner, the same component
 * CommandProcessor::executeCharacterSpecific starts its routines on; CommandProcessor::stopCommand
 * forwards to the same EngineUtils::StopRoutine used in the fallback.
 */
#include "gameplay/commands/CharacterCommandRoutine.h"

#include "foundation/scene/EngineUtils.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/ICommandProcessor.h"

namespace GameLogic {

void StopCharacterCommandRoutine(ICharacterInstance& character, engine::RoutineHandle& routine) {
    if (ICommandProcessor* processor = Binder::CommandProcessor())
        processor->stopCommand(character.GetPhysicsBody(), routine);
    else
        EngineUtils::StopRoutine(character.GetPhysicsBody(), routine);
}

} // namespace GameLogic

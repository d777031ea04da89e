/*
 * Stops a character's basic attack through the handle in its AttackRoutine and reports it.
 */
#include "gameplay/commands/combat/CmdStopAttack.h"

#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/CharacterCommandRoutine.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdStopAttack::executeRoutine() {
    ExecuteStatic(m_character);
    co_return;
}

void CmdStopAttack::ExecuteStatic(ICharacterInstance* character) {
    if (!character) return;
    // Passes the character's own handle, the same one the attack's starter fills; skills and
    // teleport have separate handles and go on.
    StopCharacterCommandRoutine(*character, character->AttackRoutine());
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterAttackStopped(character);
}

} // namespace GameLogic

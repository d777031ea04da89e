/*
 * Sets or clears a character's ailment mark and then announces it. Setting one stops the character
 * first, while clearing one leaves its velocity and facing alone.
 */
#include "gameplay/commands/characters/CmdSetCharacterStatusAilment.h"

#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/combat/CmdInterruptCharacter.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdSetCharacterStatusAilment::executeRoutine() {
    ExecuteStatic(m_character, m_statusAilmentType);
    co_return;
}

void CmdSetCharacterStatusAilment::ExecuteStatic(ICharacterInstance* character, StatusAilmentType statusAilmentType) {
    if (!character) return;
    if (statusAilmentType != StatusAilmentType::UNSPECIFIED) {
        CmdInterruptCharacter::ExecuteStatic(character, true);
        character->SetVelocity(engine::Vector3::Zero());
        // The body keeps turning towards its facing, so the direction it looks in now becomes the
        // facing; an older one would let it go on turning.
        character->SetFacing(character->GetForward());
    }
    character->SetStatusAilmentType(statusAilmentType);
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterStatusAilmentChanged(character, statusAilmentType);
}

} // namespace GameLogic

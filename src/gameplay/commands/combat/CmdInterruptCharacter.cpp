/*
 * Ends what a character is doing by handing attack and skills to their own stop commands and
 * stopping the teleport itself, then reports the interruption.
 */
#include "gameplay/commands/combat/CmdInterruptCharacter.h"

#include <vector>

#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/CharacterCommandRoutine.h"
#include "gameplay/commands/combat/CmdStopAttack.h"
#include "gameplay/commands/skills/CmdStopSkill.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdInterruptCharacter::executeRoutine() {
    ExecuteStatic(m_character, m_stopSkills);
    co_return;
}

void CmdInterruptCharacter::ExecuteStatic(ICharacterInstance* character, bool stopSkills) {
    if (!character) return;
    CmdStopAttack::ExecuteStatic(character);
    if (stopSkills) {
        // The types are copied first because stopping a skill may change SkillRoutines, which
        // would break a loop running over it.
        std::vector<SkillType> running;
        for (const auto& entry : character->SkillRoutines()) running.push_back(entry.first);
        for (SkillType type : running) CmdStopSkill::ExecuteStatic(character, type);
    }
    // Control is given back only when a teleport was running; otherwise a push that holds it would
    // lose it midway.
    if (character->TeleportRoutine().HasValue()) {
        StopCharacterCommandRoutine(*character, character->TeleportRoutine());
        character->SetExternallyControlled(false);
    }
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterInterrupted(character, stopSkills);
}

} // namespace GameLogic

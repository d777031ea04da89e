/*
 * Clears the instances before raising the event, so handlers see the character already without
 * them; a null character raises nothing.
 */
#include "gameplay/commands/skills/CmdResetAssignedSkill.h"

#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdResetAssignedSkill::executeRoutine() {
    if (!m_character) co_return;
    m_character->ResetSkillInstanceAll();
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterSkillUnAssign(m_character);
}

} // namespace GameLogic

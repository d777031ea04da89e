/*
 * Replaces one skill instance on a character, fetching the old one first so that the event can
 * carry both. The skill id doubles as the SkillType value for that lookup.
 */
#include "gameplay/commands/skills/CmdAssignActiveSkill.h"

#include <memory>

#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdAssignActiveSkill::executeRoutine() {
    ExecuteStatic(m_character, m_activeSkillId);
    co_return;
}

void CmdAssignActiveSkill::ExecuteStatic(ICharacterInstance* character, int32_t activeSkillId) {
    if (!character) return;
    // Kept alive for the event: the character lets go of it below.
    const std::shared_ptr<SkillInstance> old = character->FindSkillInstance(static_cast<SkillType>(activeSkillId));
    std::shared_ptr<SkillInstance> instance = character->CreateSkillInstance(activeSkillId);
    // When no instance can be created, the old one stays assigned and no event is raised.
    if (!instance) return;
    character->SetSkillInstance(instance);
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterSkillsChanged(character, instance.get(), old.get());
}

} // namespace GameLogic

/*
 * Ends a running skill from outside its routine, in the order stop, erase, hand back control,
 * announce. CmdActivateSkill uses the static form to clear rival skills.
 */
#include "gameplay/commands/skills/CmdStopSkill.h"

#include <string>

#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/CharacterCommandRoutine.h"
#include "gameplay/commands/skills/SkillExternalControl.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdStopSkill::executeRoutine() {
    ExecuteStatic(m_character, m_skillType);
    co_return;
}

void CmdStopSkill::ExecuteStatic(ICharacterInstance* character, SkillType skillType) {
    if (!character) return;
    auto& routines = character->SkillRoutines();
    auto running = routines.find(skillType);
    if (running == routines.end()) {
        engine::Log::Error("CmdStopSkill: skill " + std::string(SkillTypeName(skillType)) + " is not running");
        return;
    }
    // Must precede the erase, which invalidates the iterator holding the routine.
    StopCharacterCommandRoutine(*character, running->second);
    routines.erase(running);
    // The stopped routine never reaches its own hand-back in CmdActivateSkill, so without this the
    // character would stay externally controlled.
    if (SkillTakesExternalControl(skillType)) {
        character->AssignToDefaultLayer();
        character->SetExternallyControlled(false);
    }
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterSkillStopped(character, skillType);
}

} // namespace GameLogic

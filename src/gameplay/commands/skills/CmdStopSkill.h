#pragma once
#include "gamedata/master/skills/SkillType.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Stops a running skill of the character: its remaining steps (its own clean-up and its
// executed event included) do not run; an externally controlled skill hands the character
// back to its default layer. Raises CharacterSkillStopped.
class CmdStopSkill final : public ICommand {
public:
    CmdStopSkill(ICharacterInstance* character, SkillType skillType) : m_character(character), m_skillType(skillType) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character, SkillType skillType);

private:
    ICharacterInstance* m_character;
    SkillType m_skillType;
};

} // namespace GameLogic

#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Takes every assigned skill instance from the character and raises CharacterSkillUnAssign;
// skills already running go on.
class CmdResetAssignedSkill final : public ICommand {
public:
    explicit CmdResetAssignedSkill(ICharacterInstance* character) : m_character(character) {}
    engine::Routine executeRoutine() override;

private:
    ICharacterInstance* m_character;
};

} // namespace GameLogic

#pragma once
#include <cstdint>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Gives the character a new instance of the active skill in place of its instance of the same
// skill type and raises CharacterSkillsChanged with both (no old one when it had none).
class CmdAssignActiveSkill final : public ICommand {
public:
    CmdAssignActiveSkill(ICharacterInstance* character, int32_t activeSkillId)
        : m_character(character), m_activeSkillId(activeSkillId) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character, int32_t activeSkillId);

private:
    ICharacterInstance* m_character;
    int32_t m_activeSkillId;
};

} // namespace GameLogic

#pragma once
#include <string>
#include <vector>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Raises the character to the level its experience reaches (several levels at once when the
// experience jumps), heals it to full and announces it once.
class CmdLevelUpCharacter final : public ICommand {
public:
    explicit CmdLevelUpCharacter(ICharacterInstance* character) : m_character(character) {}
    // The hero.
    explicit CmdLevelUpCharacter(const std::vector<std::string>& args);
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character);

private:
    ICharacterInstance* m_character;
};

} // namespace GameLogic

#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Stops the character's attack, its running skills when asked, and its teleport (ending its
// external control), then raises CharacterInterrupted. A push goes on.
class CmdInterruptCharacter final : public ICommand {
public:
    CmdInterruptCharacter(ICharacterInstance* character, bool stopSkills)
        : m_character(character), m_stopSkills(stopSkills) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character, bool stopSkills);

private:
    ICharacterInstance* m_character;
    bool m_stopSkills;
};

} // namespace GameLogic

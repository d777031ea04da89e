#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Stops the character's running basic attack (a stopped attack raises no ended event) and
// raises CharacterAttackStopped, also when none was running.
class CmdStopAttack final : public ICommand {
public:
    explicit CmdStopAttack(ICharacterInstance* character) : m_character(character) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character);

private:
    ICharacterInstance* m_character;
};

} // namespace GameLogic

#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Takes a character out of the room and the persistent characters and returns it to the
// character pool, which cleans it up for reuse.
class CmdDestroyCharacter final : public ICommand {
public:
    explicit CmdDestroyCharacter(ICharacterInstance* character) : m_character(character) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character);

private:
    ICharacterInstance* m_character;
};

} // namespace GameLogic

#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Marks a character dead where it stands and reports the death: at once when it is destroyed
// at once, else through the event bus's per-frame queue. A minion killed by the player counts
// towards the floor, except during super frenzy. The character stays where it is.
class CmdKillCharacter final : public ICommand {
public:
    CmdKillCharacter(ICharacterInstance* character, ICharacterInstance* killer, bool instantDestruction)
        : m_character(character), m_killer(killer), m_instantDestruction(instantDestruction) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* target, ICharacterInstance* killer, bool instantDestruction);

private:
    ICharacterInstance* m_character;
    ICharacterInstance* m_killer;
    bool m_instantDestruction;
};

} // namespace GameLogic

#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// A basic melee attack, run on the attacker's body: it starts when the attacker is free and the
// target within reach, lands its blow (with cleave) at the prototype's contact fraction of one
// attack's duration when the target is still its target, alive and in reach, and ends after the
// rest of the duration with the number of characters it killed. Its starter keeps the handle
// in AttackRoutine; the attack clears it when it ends.
class CmdAttackMelee final : public ICommand {
public:
    CmdAttackMelee(ICharacterInstance* sourceCharacter, ICharacterInstance* targetCharacter)
        : m_sourceCharacter(sourceCharacter), m_targetCharacter(targetCharacter) {}
    engine::Routine executeRoutine() override;

private:
    ICharacterInstance* m_sourceCharacter;
    ICharacterInstance* m_targetCharacter;
};

} // namespace GameLogic

#pragma once
#include "engine/Math.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// A basic ranged attack, run on the attacker's body: after a short build-up it launches the
// attacker's projectile towards the point, for the attacker's attack. Its cooldown is the attack
// timer it resets; the routine itself lasts the build-up. Its starter keeps the handle in
// AttackRoutine; the attack clears it when it has launched.
class CmdAttackRanged final : public ICommand {
public:
    static constexpr float PROJECTILE_LAUNCH_BUILDUP = 0.2f;

    CmdAttackRanged(ICharacterInstance* sourceCharacter, engine::Vector3 targetWorldPt)
        : m_sourceCharacter(sourceCharacter), m_targetWorldPt(targetWorldPt) {}
    engine::Routine executeRoutine() override;

private:
    ICharacterInstance* m_sourceCharacter;
    engine::Vector3 m_targetWorldPt;
};

} // namespace GameLogic

/*
 * Applies a velocity and then a facing to one character within a single routine step; a null
 * character is skipped, so the command may be built without one.
 */
#include "gameplay/commands/CmdSetCharacterVelocityAndFacing.h"

#include "gameplay/ICharacterInstance.h"

namespace GameLogic {

engine::Routine CmdSetCharacterVelocityAndFacing::executeRoutine() {
    ExecuteStatic(m_character, m_velocity, m_facing);
    co_return;
}

void CmdSetCharacterVelocityAndFacing::ExecuteStatic(ICharacterInstance* character, engine::Vector3 velocity,
                                                     engine::Vector3 facing) {
    if (!character) return;
    character->SetVelocity(velocity);
    character->SetFacing(facing);
}

} // namespace GameLogic

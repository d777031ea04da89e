/*
 * Runs the inline static form once with the stored values, without waiting.
 */
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"

namespace GameLogic {

engine::Routine CmdSetCharacterVelocityAndFacing::executeRoutine() {
    ExecuteStatic(m_character, m_velocity, m_facing);
    co_return;
}

} // namespace GameLogic

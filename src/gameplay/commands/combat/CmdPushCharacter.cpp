/*
 * Moves a character by setting its velocity anew each physics step while drag lowers it, then
 * stops it and returns control.
 */
#include "gameplay/commands/combat/CmdPushCharacter.h"

#include <algorithm>

#include "engine/Time.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"

namespace GameLogic {

engine::Routine CmdPushCharacter::executeRoutine() {
    ICharacterInstance* character = m_character;
    if (!character || character->IsDead() || character->IsInvulnerable()) co_return;
    character->SetExternallyControlled(true);
    engine::Vector3 velocity = m_pushVelocity;
    // Compares squares, which for a limit of 1 equals comparing the speed. With a step of 0.02
    // each pass keeps 1 - 8 * 0.02 = 0.84 of it: 10, 8.4, 7.06. The max keeps a step above 0.125
    // from reversing the direction.
    while (velocity.SqrMagnitude() > 1.0f) {
        CmdSetCharacterVelocityAndFacing::ExecuteStatic(character, velocity, character->Facing());
        // The simulation's drag rule: the length falls by length x drag x step, the direction stays.
        const float speed = velocity.Magnitude();
        velocity =
            velocity.Normalized() * std::max(0.0f, speed - speed * DRAG_PER_SECOND * engine::Time::fixedDeltaTime());
        co_await engine::NextFixedStep{};
    }
    CmdSetCharacterVelocityAndFacing::ExecuteStatic(character, engine::Vector3::Zero(), character->Facing());
    character->SetExternallyControlled(false);
}

} // namespace GameLogic

/*
 * Runs a teleport as a sequence of waits: an optional delay, a spin, the jump between two fixed
 * steps, and a second spin. The character is externally controlled and standing still from the
 * start until the last spin is over. One event precedes the first spin and another follows the
 * jump, so listeners can tell leaving from arriving.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/characters/CmdTeleportCharacter.h"

#include "engine/Transform.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

engine::Vector3 LandingPoint(engine::Vector3 target) {
    IRoom* room = CurrentRun::Room();
    if (!room) return target;
    return room->calculateNearestEmptySpot(
        target, engine::Vector3::Zero(), CmdTeleportCharacter::LANDING_EMPTY_SPOT_RADIUS,
        CmdTeleportCharacter::LANDING_FALLBACK_STEP, CmdTeleportCharacter::LANDING_MAX_FALLBACK_DISTANCE);
}

} // namespace

engine::Routine CmdTeleportCharacter::executeRoutine() {
    ICharacterInstance* character = m_character;
    if (!character) co_return;
    character->SetExternallyControlled(true);
    CmdSetCharacterVelocityAndFacing::ExecuteStatic(character, engine::Vector3::Zero(), character->Facing());
    // A delay of zero or less is skipped entirely.
    if (m_waitBefore > 0) co_await TimeUtil::WaitForFixedSeconds(m_waitBefore);

    // Chosen after the delay, so the search uses the room as it is then; it is not repeated after
    // the spin.
    const engine::Vector3 landing = LandingPoint(m_targetWorldPt);
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterPreTeleport(character);
    co_await character->spinAroundRoutine(1, SPIN_DURATION, Easing::Function::IN_CUBIC);
    co_await engine::NextFixedStep{};

    if (engine::Component* body = character->GetPhysicsBody()) body->transform()->SetPosition(landing);
    // Asks for the whole maximum and leaves the clamp to CmdGainHp: at 30 of 100 it asks for 100
    // and the character gains 70.
    CmdGainHp::ExecuteStatic(character, character->CurrentHpMax(), true);
    co_await engine::NextFixedStep{};

    if (IEventBus* bus = Binder::EventBus()) bus->CharacterTeleported(character);
    co_await character->spinAroundRoutine(1, SPIN_DURATION, Easing::Function::OUT_CUBIC);

    // The handle is cleared last, so it keeps its value for as long as the teleport runs.
    character->SetExternallyControlled(false);
    character->TeleportRoutine().Clear();
}

} // namespace GameLogic

/*
 * Stores a character's target and manual point and announces the change, but stays silent when
 * neither really changed.
 */
#include "gameplay/commands/combat/CmdSetCharacterTarget.h"

#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

// The AI sets the same target many times a second; points this close count as unchanged.
constexpr float SAME_POINT_DISTANCE = 0.00001f;

} // namespace

engine::Routine CmdSetCharacterTarget::executeRoutine() {
    ExecuteStatic(m_character, m_targetCharacter, m_manualTargetPos);
    co_return;
}

void CmdSetCharacterTarget::ExecuteStatic(ICharacterInstance* character, ICharacterInstance* targetCharacter,
                                          engine::Vector3 manualTargetPos) {
    if (!character) return;
    ICharacterInstance* oldTarget = character->TargetCharacter();
    // The comparison is with the stored point, which a skipped call leaves alone, so slow drift
    // adds up: from 0, a call with 0.000006 is skipped and one with 0.000012 is taken.
    if (oldTarget == targetCharacter &&
        (manualTargetPos - character->ManualTargetPos()).Magnitude() < SAME_POINT_DISTANCE)
        return;
    character->SetTargetCharacter(targetCharacter);
    character->SetManualTargetPos(manualTargetPos);
    // Raised after both setters, so listeners read the new target from the character and the old
    // one from the argument.
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterTargetUpdated(character, oldTarget);
}

} // namespace GameLogic

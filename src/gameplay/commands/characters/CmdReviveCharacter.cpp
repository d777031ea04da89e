/*
 * Resets the runtime state first and only then places the body and sets the hit points, so the
 * reset cannot undo them; a maximum of 200 and a fraction of 0.5 bring the character back with
 * 100.
 */
#include "gameplay/commands/characters/CmdReviveCharacter.h"

#include "engine/Transform.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdReviveCharacter::executeRoutine() {
    ICharacterInstance* character = m_character;
    if (!character) co_return;
    character->resetDynamicRuntimeData();
    if (engine::Component* body = character->GetPhysicsBody())
        body->transform()->SetPosition(character->PositionAtTimeOfDeath());
    character->SetCurrentHp(character->CurrentHpMax() * m_normalizedHpGain);
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterRevived(character);
}

} // namespace GameLogic

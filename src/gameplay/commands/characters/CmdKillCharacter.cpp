/*
 * Turns a living character into a dead one in a single synchronous pass; the routine form only
 * forwards to the static one and does not wait. The state changes come first and the event last,
 * so by the time the death is reported the character is marked dead, its kill is counted and the
 * others in the room have been told to drop it as their target.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/characters/CmdKillCharacter.h"

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/CharacterController.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/combat/CmdInterruptCharacter.h"
#include "gameplay/commands/combat/CmdSetCharacterTarget.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdKillCharacter::executeRoutine() {
    ExecuteStatic(m_character, m_killer, m_instantDestruction);
    co_return;
}

void CmdKillCharacter::ExecuteStatic(ICharacterInstance* target, ICharacterInstance* killer, bool instantDestruction) {
    if (!target) return;
    target->SetIsDead(true);
    engine::Component* body = target->GetPhysicsBody();
    // CmdSpawnCharacter switches the capsule on again when it sets up a body for its next use.
    if (body)
        if (auto* capsule = body->gameObject()->GetComponent<engine::CharacterController>()) capsule->SetEnabled(false);
    CmdInterruptCharacter::ExecuteStatic(target, true);
    // CmdReviveCharacter puts the body back at this point. Without a body the earlier value stays.
    if (body) target->SetPositionAtTimeOfDeath(body->transform()->position());

    IActiveDungeon* dungeon = CurrentRun::Dungeon();
    // A null killer, or a player character as the victim, adds nothing to the count. Having no
    // dungeon is treated as having no super frenzy, so the kill still counts.
    if (killer && !target->IsPlayerCharacter() && killer->IsPlayerCharacter() &&
        !(dungeon && dungeon->SuperFrenzy().Active))
        if (IPlayer* player = killer->GetOwningPlayer())
            player->setMinionsKilledSinceLastRoomCompletion(player->getMinionsKilledSinceLastRoomCompletion() + 1);

    if (IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr) {
        // A copy: the target events' handlers may change the room's list.
        const std::vector<std::shared_ptr<ICharacterInstance>> characters = room->ActiveCharacters();
        for (const auto& character : characters)
            if (character && character->TargetCharacter() == target)
                CmdSetCharacterTarget::ExecuteStatic(character.get(), nullptr, engine::Vector3::Zero());
    }

    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    if (instantDestruction)
        bus->CharacterKilled_Direct(target, killer);
    else
        bus->CharacterKilled_Queued(target, killer);
}

} // namespace GameLogic

/*
 * Takes a character from the pool, fills it from one of two kinds of prototype, gives it flags,
 * id, hit points and a body, and files it where the run will find it. The order matters: identity
 * comes before the hit points, because the maximum is read from the character, and the id before
 * the body, which is named after it. Two events frame the work, one before the flags are set and
 * one after the filing. A serial shared by heroes and monsters numbers the spawns.
 */
#include "gameplay/commands/characters/CmdSpawnCharacter.h"

#include <string>

#include "app/config/Tags.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/pathfinding/PathRequester.h"
#include "engine/physics/CharacterController.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

// An all-zero rotation (what the hero's spawn passes) is no rotation at all, not a broken one.
engine::Quaternion UsableRotation(engine::Quaternion q) {
    // The comparison is exact: a rotation with a single nonzero component passes through as it is,
    // without being normalised.
    if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0) return engine::Quaternion::Identity();
    return q;
}

// Writes the settings anew at each spawn, since a pooled body may still carry those of its last
// use, such as the capsule that CmdKillCharacter disabled. A missing body is logged but does not
// stop the spawn.
void SetUpBody(ICharacterInstance& character, const CmdSpawnCharacter::SpawningData& data) {
    engine::Component* body = character.GetPhysicsBody();
    if (!body) {
        engine::Log::Error("CmdSpawnCharacter: the character \"" + character.Id() + "\" has no body");
        return;
    }
    engine::GameObject* object = body->gameObject();
    object->SetName("CharacterBody_" + character.Id());
    if (auto* capsule = object->GetComponent<engine::CharacterController>()) {
        // The radius comes from the character's prototype data, so the resource key must be
        // settled before this runs; without that data it is 0.
        capsule->SetRadius(character.Character() ? character.Character()->Radius : 0.0f);
        capsule->SetHeight(1.0f);
        capsule->SetCenter({0, 1, 0});
        capsule->SetEnabled(true);
    }
    body->transform()->SetPositionAndRotation(data.SpawnWorldPos, UsableRotation(data.SpawnWorldRot));
    object->SetTag(std::string(data.IsPlayerCharacter ? App::Tags::TORVA_PLAYER : App::Tags::TORVA_ENEMY));
    if (auto* requester = object->GetComponent<engine::PathRequester>())
        requester->SetTraversableTags(data.IsPlayerCharacter ? CmdSpawnCharacter::PLAYER_TRAVERSABLE_TAGS
                                                             : CmdSpawnCharacter::ENEMY_TRAVERSABLE_TAGS);
}

} // namespace

engine::Routine CmdSpawnCharacter::executeRoutine() { co_return; }

std::shared_ptr<ICharacterInstance> CmdSpawnCharacter::ExecuteStatic(const SpawningData& data) {
    auto* pool = Binder::CharacterPool();
    std::shared_ptr<ICharacterInstance> character = pool ? pool->getObject() : nullptr;
    if (!character) {
        engine::Log::Error("CmdSpawnCharacter: no character to spawn (no character pool)");
        return nullptr;
    }
    if (data.CharacterInstancePrototype) {
        character->CopyFrom(*data.CharacterInstancePrototype);
    } else {
        // The key is set before the initialization call below, so that call already finds it in
        // place.
        if (data.CharacterPrototype && data.CharacterPrototype->Parameter)
            character->SetResourceKey(data.CharacterPrototype->Parameter->GetResourceKey());
        character->PostDeserializeInitialization();
    }
    IEventBus* bus = Binder::EventBus();
    // Handlers get the character with its identity but before this spawn's flags, id, hit points
    // and place are written, so they must not rely on those yet.
    if (bus) bus->CharacterSpawnStarted(character.get());

    GameState* state = Binder::GameState();
    character->SetOwningPlayer(data.IsPlayerCharacter && state ? state->Player : nullptr);
    character->SetIsDead(false);
    character->SetIsPlayerCharacter(data.IsPlayerCharacter);
    character->SetIsPersistent(data.IsPersistent);
    character->SetIsEliteBoss(data.IsEliteBoss);
    character->SetIsBoss(data.IsBoss);
    character->SetIsRareEnemy(data.IsRareEnemy);

    // With the counter at 7 a monster becomes "Enemy_7" and a hero spawned next "Player_8".
    character->SetId((data.IsPlayerCharacter ? "Player_" : "Enemy_") + std::to_string(sm_spawnCounter));
    // Wraps instead of overflowing after four billion spawns.
    sm_spawnCounter = static_cast<int32_t>(static_cast<uint32_t>(sm_spawnCounter) + 1u);

    character->SetCurrentHp(character->CurrentHpMax());
    SetUpBody(*character, data);

    engine::Component* body = character->GetPhysicsBody();
    // A persistent character belongs to no room: the game state's list holds it, and its body
    // stays off until other code activates it.
    if (data.IsPersistent) {
        if (state) state->PersistentCharacters.push_back(character);
        if (body) body->gameObject()->SetActive(false);
    } else {
        // Without an active room the character is in no room list, yet it is still activated,
        // announced and returned.
        IRoom* room = state && state->ActiveDungeon ? state->ActiveDungeon->ActiveRoom() : nullptr;
        if (room)
            room->ActiveCharacters().push_back(character);
        else
            engine::Log::Error("CmdSpawnCharacter: no active room for \"" + character->Id() + "\"");
        if (body) body->gameObject()->SetActive(true);
    }
    if (bus) bus->CharacterSpawned(character.get());
    return character;
}

} // namespace GameLogic

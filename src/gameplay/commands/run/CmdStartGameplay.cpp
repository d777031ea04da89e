/*
 * Brings a floor up in stages: loop data, room, characters, then the events and the first phase.
 * The room load and the ceremony change are awaited, so the command spans frames and holds shared
 * owners of the state and dungeon meanwhile. If the load leaves no room, it stops before
 * GameplayStarted and nothing is saved.
 */
#include "gameplay/commands/run/CmdStartGameplay.h"

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "gamedata/run/Character.h"
#include "gamedata/run/CharacterResources.h"
#include "gamedata/stats/BossParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/commands/run/CmdLoadRoom.h"
#include "gameplay/commands/run/CmdSetActiveDungeonData.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "platform/Random.h"

namespace GameLogic {

namespace {

void HealToFull(ICharacterInstance& character) { CmdGainHp::ExecuteStatic(&character, character.CurrentHpMax(), true); }

// The flag is written on the boss's shared resource for true and false alike, so an ordinary boss
// floor clears what an elite floor set earlier. A parameter that is not a BossParameter is left
// alone.
void MarkEliteBoss(const IActiveDungeon& dungeon) {
    if (!dungeon.IsBossFloor()) return;
    const GameLogic::CharacterResources* resources = Binder::CharacterResources();
    const std::string bossId = dungeon.GetBossId();
    if (!resources || bossId.empty() || !resources->containsResource(bossId)) return;
    const std::shared_ptr<Character> boss = resources->getResource(bossId);
    if (auto* parameter = boss ? dynamic_cast<BossParameter*>(boss->Parameter.get()) : nullptr)
        parameter->SetEliteFlag(dungeon.IsEliteBossFloor());
}

} // namespace

engine::Routine CmdStartGameplay::executeRoutine() {
    const std::shared_ptr<GameState> state = Binder::GameStateShared();
    const std::shared_ptr<IActiveDungeon> dungeon = state ? state->ActiveDungeon : nullptr;
    if (!dungeon) {
        engine::Log::Error("CmdStartGameplay: no active dungeon");
        co_return;
    }
    // The floor goes in before the loop refresh, which works out the current loop from it.
    dungeon->SetFloor(m_floor);
    dungeon->SetSeamlessTransition(m_seamlessTransition);
    CmdSetActiveDungeonData::ExecuteRoutine();
    if (IEventBus* bus = Binder::EventBus()) bus->GameplayLoadingStarted(dungeon.get());
    if (ICommandProcessor* processor = Binder::CommandProcessor()) {
        engine::RoutineHandle load = processor->execute(std::make_shared<CmdLoadRoom>(m_seamlessTransition), 0);
        co_await load;
    }

    // Read only after the load, which is what creates the room on the first floor.
    IRoom* room = dungeon->ActiveRoom();
    if (!room) {
        engine::Log::Error("CmdStartGameplay: the floor has no room");
        co_return;
    }
    IRoom::Spawnpoint spawnpoint{engine::Vector3{}, engine::Quaternion::Identity()};
    const auto& spawnpoints = room->CharacterSpawnpoints();
    if (spawnpoints.empty()) {
        engine::Log::Error("CmdStartGameplay: the room has no spawn point; the hero starts at the origin");
        room->SetPlayerStartingSpawnpointIndex(0);
    } else {
        const int index = room->RandomHeroSpawnpoint()
                              ? platform::Random::Global().Range(0, static_cast<int>(spawnpoints.size()))
                              : 0;
        spawnpoint = spawnpoints[static_cast<size_t>(index)];
        room->SetPlayerStartingSpawnpointIndex(index);
    }

    // By index against the current count: a character may leave the list during the waits.
    for (size_t i = 0; i < state->PersistentCharacters.size(); ++i) {
        // The shared copy keeps this character alive through the wait at the end of the round,
        // even if it leaves the list.
        const std::shared_ptr<ICharacterInstance> character = state->PersistentCharacters[i];
        if (!character) continue;
        character->resetDynamicRuntimeData();
        HealToFull(*character);
        // The room is asked for again in each round because a wait lies between rounds; without
        // one the character stands on the spawn point itself.
        IRoom* current = dungeon->ActiveRoom();
        const engine::Vector3 spot =
            current ? current->calculateNearestEmptySpot(spawnpoint.WorldPt, engine::Vector3{}, 1.0f, 1.0f, 6.0f)
                    : spawnpoint.WorldPt;
        if (engine::Component* body = character->GetPhysicsBody()) {
            body->SetEnabled(true);
            body->gameObject()->SetActive(true);
            body->gameObject()->transform()->SetPositionAndRotation(spot, spawnpoint.WorldRot);
        }
        HealToFull(*character);
        // Waits one fixed step between characters but not after the last: three characters give
        // two waits, a lone hero none. Each search for an empty spot thus runs in a later physics
        // step than the previous placement.
        if (i + 1 < state->PersistentCharacters.size()) co_await engine::NextFixedStep{};
    }

    MarkEliteBoss(*dungeon);
    if (IEventBus* bus = Binder::EventBus()) bus->GameplayStarted(dungeon.get());
    if (!m_seamlessTransition)
        if (ICommandProcessor* processor = Binder::CommandProcessor()) {
            engine::RoutineHandle change = processor->execute(
                std::make_shared<CmdChangeGameplayState>(GameplayState::START_CEREMONY_STEP1, 0.0f), 0);
            co_await change;
        }
    // Saved last, after the ceremony change has finished, and for seamless floors too.
    if (IDungeonInterruptSystem* store = Binder::DungeonInterruptSystem()) store->SaveDungeonInterruptData();
}

} // namespace GameLogic

#pragma once
// The run a room benchmark plays in: a dungeon (hierarchy 10) in the ACTION state with its
// player and active room, a flat square level built without a scene load, and the run's
// character pool (32, doubling) from the simulation's factory. Each benchmark adds its own
// services, characters and per-frame work around it.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/Layers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/CharacterController.h"
#include "foundation/pools/ObjectPool.h"
#include "gamedata/run/Character.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/characters/Player.h"
#include "simulation/room/Room.h"
#include "simulation/room/RoomSceneBuilder.h"
#include "simulation/room/RoomSceneReader.h"
#include "simulation/SimulationSystemFactory.h"

struct BenchRoom {
    engine::Engine engine;
    std::shared_ptr<GameLogic::GameState> state = std::make_shared<GameLogic::GameState>();
    std::shared_ptr<GameLogic::ActiveDungeon> dungeon;
    std::shared_ptr<GameLogic::Player> player = std::make_shared<GameLogic::Player>();
    std::shared_ptr<GameLogic::Room> room = std::make_shared<GameLogic::Room>();
    GameLogic::RunPool<GameLogic::ICharacterInstance> characterPool;
    std::vector<std::shared_ptr<GameLogic::CharacterInstance>> characters;

    BenchRoom() { App::Layers::Initialize(); }
    BenchRoom(const BenchRoom&) = delete;
    BenchRoom& operator=(const BenchRoom&) = delete;
    ~BenchRoom() {
        if (characterPool.generic) characterPool.generic->forceReturnAll();
        if (characterPool.pool) characterPool.pool->destroy();
        GameLogic::Binder::ClearAll();
    }

    // The dungeon and its room become the run's; after the services the benchmark registers.
    void EnterDungeon() {
        auto dungeonRow = std::make_shared<GameLogic::DungeonDefs::Data>();
        dungeonRow->Hierarchy = 10;
        dungeon = std::make_shared<GameLogic::ActiveDungeon>(dungeonRow, nullptr);
        dungeon->SetCurrentGameplayState(GameLogic::GameplayState::ACTION);
        state->ActiveDungeon = dungeon;
        state->Player = player;
        GameLogic::Binder::SetGameState(state);
        room->SetActiveDungeon(dungeon);
        dungeon->SetActiveRoom(room);
    }

    // A square ground of that side around the origin with one spawn point at its centre, the
    // obstacles given (JSON objects, comma-separated) and, when asked, a navigation grid over
    // the whole ground.
    static std::string LevelText(float side, const std::string& obstacles, bool navigationGrid) {
        const std::string s = std::to_string(side), h = std::to_string(side * 0.5f);
        const std::string cells = std::to_string(static_cast<int>(std::ceil(side)));
        std::string level = R"({"Grounds":[{"Center":{"x":0,"y":0,"z":0},"Size":{"x":)" + s + R"(,"y":)" + s + "}}]";
        if (!obstacles.empty()) level += R"(,"Obstacles":[)" + obstacles + "]";
        level += R"(,"Spawnpoints":[{"Position":{"x":0,"y":0,"z":0}}])";
        if (navigationGrid)
            level += R"(,"NavigationGrid":{"Origin":{"x":-)" + h + R"(,"y":0,"z":-)" + h + R"(},"Width":)" + cells +
                     R"(,"Depth":)" + cells + "}";
        return level + "}";
    }

    // Builds the level's scene and runs the room-load steps the benchmark needs: the spawn
    // points always, the layout markers and the graph scan with a navigation grid.
    void BuildLevel(const std::string& levelJson, bool navigation) {
        GameLogic::RoomSceneBuilder::Build(*GameLogic::RoomSceneReader::Read(levelJson, "Bench"));
        room->bindScene();
        room->refillCharacterSpawnpoints();
        if (navigation) {
            room->refillLayoutMarkers();
            room->scanNavigationGraph();
        }
    }

    void CreateCharacterPool() {
        characterPool = GameLogic::SimulationSystemFactory().CreateCharacterPool(
            {App::Layers::CHARACTERS, 32, ObjectPoolExpansionMethod::DOUBLE, true});
    }

    // A character from the pool with the prototype, a capsule of radius 0.3 and height 1 standing
    // at the point, active and in the room; the hero also becomes the player's. The set-up step
    // runs on it before its object is activated; an empty id leaves the pooled one.
    GameLogic::CharacterInstance* AddCharacter(const std::shared_ptr<GameLogic::Character>& prototype,
                                               engine::Vector3 at, bool hero, const std::string& id,
                                               const std::function<void(GameLogic::CharacterInstance&)>& setUp = {}) {
        auto c = std::dynamic_pointer_cast<GameLogic::CharacterInstance>(characterPool.pool->getObject());
        c->SetCharacter(prototype);
        c->SetIsPlayerCharacter(hero);
        if (!id.empty()) c->SetId(id);
        GameLogic::PhysicsBody* body = c->PhysicsBody();
        body->CharacterController()->SetRadius(0.3f);
        body->CharacterController()->SetHeight(1.0f);
        body->CharacterController()->SetCenter({0, 1, 0});
        body->Transform()->SetPosition(at);
        if (setUp) setUp(*c);
        body->gameObject()->SetActive(true);
        c->resetDynamicRuntimeData();
        if (hero) {
            c->SetOwningPlayer(player);
            player->SetCharacterInstance(c);
        }
        room->ActiveCharacters().push_back(c);
        characters.push_back(c);
        return c.get();
    }
};

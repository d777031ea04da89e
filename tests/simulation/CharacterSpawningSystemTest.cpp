#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/config/ConfigGameplay.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/run/CharacterResources.h"
#include "gameplay/events/Events.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"
#include "simulation/spawning/CharacterSpawningSystem.h"
#include "simulation/spawning/DecoSpawningSystem.h"
#include "simulation/SimulationTestSupport.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

// A run of dungeon 1 in the island room (six spawn points, pillars and gaps), the monsters of
// the dungeon in the catalogue, the spawning system on the bus and the hero at its start.
struct SpawnWorld : SimWorld {
    // The island room, or the room of the level text when one is given.
    explicit SpawnWorld(int floor = 1, const char* level = nullptr) {
        RoomSceneBuilder::RegisterAll();
        if (level) {
            // With its decorations, which close the nodes they stand on.
            Binder::SetDecoSpawningSystem(engine::GameObject::Create("Decos")->AddComponent<DecoSpawningSystem>());
            BuildRoom(level);
        } else {
            EXPECT_TRUE(engine::Scenes::Load("Layout002"));
            RunRoomLoad("Layout002_1");
        }
        dungeon->SetFloor(floor);
        dungeon->RefreshLoop();
        {
            LogCapture quiet; // no user rows: the catalogue says it has no hero
            resources = std::make_shared<CharacterResources>();
        }
        resources->LoadEnemyData(1);
        resources->LoadRareEnemyData(1);
        resources->LoadBossData(1);
        Binder::SetCharacterResources(resources);
        // After the scene load, which takes every object of the scene before it along.
        spawning = engine::GameObject::Create("CharacterSpawningSystem")->AddComponent<CharacterSpawningSystem>();
        hero = Spawn({-6, 0, 4}, true);
        bus->SubscribeCharacterHordeSpawned(Events::CharacterHordeSpawned::Bind<&SpawnWorld::OnHorde>(this));
    }
    ~SpawnWorld() {
        bus->UnsubscribeCharacterHordeSpawned(Events::CharacterHordeSpawned::Bind<&SpawnWorld::OnHorde>(this));
        engine::Scenes::Clear();
    }
    void OnHorde(const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRare) {
        hordes.push_back({spawnpoint ? *spawnpoint : IRoom::Spawnpoint{}, isBoss, isRare, Monsters().size()});
    }
    std::vector<CharacterInstance*> Monsters() const {
        std::vector<CharacterInstance*> out;
        for (const auto& c : room->ActiveCharacters())
            if (!c->IsPlayerCharacter() && !c->IsDead()) out.push_back(static_cast<CharacterInstance*>(c.get()));
        return out;
    }
    void KillAllMonsters() {
        for (CharacterInstance* m : Monsters()) m->SetIsDead(true);
    }
    void Action() { dungeon->SetCurrentGameplayState(GameplayState::ACTION); }
    // Steps frames until the next horde event (at most 30); false when none came.
    bool StepUntilHorde() { return StepUntilHordes(hordes.size() + 1); }
    // Steps frames until that many hordes have arrived in all.
    bool StepUntilHordes(size_t count) {
        for (int i = 0; i < 30 && hordes.size() < count; ++i) engine.Step(kStep);
        return hordes.size() >= count;
    }

    struct HordeEvent {
        IRoom::Spawnpoint spawnpoint;
        bool isBoss, isRare;
        size_t monstersAlive;
    };
    std::shared_ptr<CharacterResources> resources;
    CharacterSpawningSystem* spawning = nullptr;
    Spawned hero;
    std::vector<HordeEvent> hordes;
};

struct ScopedRareChance {
    explicit ScopedRareChance(float p) : m_saved(App::ConfigGameplay::SPAWN_RARE_ENEMY_PROBABILITY) {
        App::ConfigGameplay::SPAWN_RARE_ENEMY_PROBABILITY = p;
    }
    ~ScopedRareChance() { App::ConfigGameplay::SPAWN_RARE_ENEMY_PROBABILITY = m_saved; }
    float m_saved;
};

} // namespace

// The horde's size: 10 a spawn point, 8 in a frenzy, cut to the kills the floor still needs
// except on boss floors; a pending rare enemy takes one minion's place and follows the horde.
TEST(CharacterSpawning, HordeSizesFollowTheFloorTheFrenzyAndThePendingRareEnemy) {
    struct Case {
        int floor, killsDone;
        bool frenzy, train;
        float rareRoll;
        size_t minions;
        bool rare;
    };
    const Case cases[] = {
        {1, 0, false, false, 0.9f, 10, false},  {1, 17, false, false, 0.9f, 3, false},
        {1, 17, false, false, 0.1f, 2, true},   {3, 19, false, false, 0.9f, 10, false},
        {1, 0, true, false, 0.0f, 8, false},    {1, 0, true, true, 0.9f, 7, true},
        {2, 19, false, false, 0.0f, 0, true},   {1, 0, false, false, 0.2f, 9, true},
        {1, 0, false, false, 0.21f, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " kills " << c.killsDone << " frenzy " << c.frenzy
                                        << " roll " << c.rareRoll);
        auto random = std::make_shared<platform::ScriptedRandom>();
        random->Floats({c.rareRoll});
        platform::Random::ScopedGlobal scoped(random);
        SpawnWorld world(c.floor);
        world.player->setMinionsKilledSinceLastRoomCompletion(c.killsDone);
        world.dungeon->SuperFrenzy().Active = c.frenzy;
        world.dungeon->RareEnemyTrain().Active = c.train;
        world.dungeon->RareEnemyTrain().ChargesRemaining = 1;
        world.Action();
        ASSERT_TRUE(world.StepUntilHorde());
        EXPECT_FALSE(world.hordes[0].isRare);
        EXPECT_EQ(world.hordes[0].monstersAlive, c.minions);
        EXPECT_EQ(world.spawning->getPreviousMobSpawnpointIndex(), 1);
        EXPECT_EQ(world.room->NumMobsSpawned(), 1);
        // In a frenzy the chance is never even drawn.
        const auto& calls = random->FloatCalls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::make_pair(0.0f, 1.0f)), c.frenzy ? 0 : 1);
        if (!c.rare) {
            EXPECT_FALSE(world.StepUntilHorde());
            continue;
        }
        // An empty horde ends at once, and the rare enemy starts in the same step.
        ASSERT_TRUE(world.StepUntilHordes(2));
        EXPECT_TRUE(world.hordes[1].isRare);
        EXPECT_EQ(world.hordes[1].monstersAlive, c.minions + 1);
        EXPECT_EQ(world.hordes[1].spawnpoint.WorldPt, world.room->CharacterSpawnpoints()[1].WorldPt);
        EXPECT_TRUE(world.room->RareEnemySummoned());
        EXPECT_TRUE(world.dungeon->RareEnemyGroupData());
        EXPECT_EQ(world.dungeon->RareEnemyTrain().ChargesRemaining, 0);
    }
}

// The chance is (p + e p) r: the hero's effect raises it by its share of p.
TEST(CharacterSpawning, TheHerosEffectRaisesTheRareEnemyChance) {
    struct Case {
        float p;
        double effect;
        float roll;
        bool rare;
    };
    const Case cases[] = {{0.2f, 0, 0.2f, true},     {0.2f, 0, 0.25f, false}, {0.2f, 0.5, 0.29f, true},
                          {0.2f, 0.5, 0.31f, false}, {0.0f, 1, 0.0f, true},   {0.0f, 1, 0.001f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " " << c.effect << " " << c.roll);
        ScopedRareChance chance(c.p);
        auto random = std::make_shared<platform::ScriptedRandom>();
        random->Floats({c.roll});
        platform::Random::ScopedGlobal scoped(random);
        SpawnWorld world;
        world.hero.parameter
            ->rates[{EffectDefs::EffectType::SPAWN_RARE_ENEMY_PROBABILITY_UP, EffectDefs::ConditionType::ALWAYS}] =
            c.effect;
        world.spawning->spawnRoomMinionHordeAtSpawnpoint(world.room.get(), &world.room->CharacterSpawnpoints()[0], 3);
        EXPECT_EQ(world.spawning->PendingRareEnemySpawn(), c.rare);
    }
}

// Each member after the first moves by [d, d+1] on x and on z, d cycling 1, 2, 3, 1, ...
TEST(CharacterSpawning, MembersSpreadAroundTheSpawnPointInGrowingRings) {
    auto random = std::make_shared<platform::ScriptedRandom>();
    random->Floats({0.9f}); // no rare enemy; then every spread at its lower end, every sign +
    platform::Random::ScopedGlobal scoped(random);
    SpawnWorld world;
    world.Action();
    ASSERT_TRUE(world.StepUntilHorde());
    // Bodies draw their first out-of-bounds check in [1, 2] too; the wider rings are the horde's
    // own: members 2, 3, 5, 6, 8 and 9 (d = 2, 3, 2, 3, 2, 3), never a fourth ring.
    using Ranges = std::vector<std::pair<float, float>>;
    Ranges rings;
    size_t innermost = 0;
    for (auto [lo, hi] : random->FloatCalls()) {
        if (lo == 1.0f && hi == 2.0f)
            ++innermost;
        else if (lo >= 1.0f)
            rings.emplace_back(lo, hi);
    }
    Ranges expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {{2, 3}, {2, 3}, {3, 4}, {3, 4}});
    EXPECT_EQ(rings, expected);
    EXPECT_GE(innermost, 6u + 10u); // members 1, 4 and 7 twice each, and ten bodies

    // The first member stands on the spawn point, the second 1 away on x and z (the scripted
    // lower ends), the spot being free.
    const auto monsters = world.Monsters();
    ASSERT_EQ(monsters.size(), 10u);
    const engine::Vector3 at = world.room->CharacterSpawnpoints()[1].WorldPt;
    EXPECT_EQ(SimWorld::Position(monsters[0]), at);
    const engine::Vector3 second = SimWorld::Position(monsters[1]);
    EXPECT_NEAR(second.x - at.x, 1.0f, 0.75f);
    EXPECT_NEAR(second.z - at.z, 1.0f, 0.75f);
}

// Over many hordes at every spawn point of the island room (pillars, gaps, a wall), no monster
// stands on a node no one may stand on.
TEST(CharacterSpawning, MonstersAreNeverPlacedOnAClosedNode) {
    platform::Random::SeedGlobal(7);
    SpawnWorld world(3); // a boss floor: hordes keep their ten members
    world.Action();
    const engine::GridGraph& graph = world.room->NavigationGraph()->Graph();
    for (int horde = 0; horde < 18; ++horde) {
        ASSERT_TRUE(world.StepUntilHorde()) << horde;
        while (world.spawning->IsSpawning()) world.engine.Step(kStep);
        for (CharacterInstance* m : world.Monsters()) {
            const engine::NodeIndex node = graph.NodeAt(SimWorld::Position(m));
            ASSERT_TRUE(graph.IsValid(node)) << horde;
            EXPECT_TRUE(graph.Walkable(node))
                << horde << " at " << SimWorld::Position(m).x << "," << SimWorld::Position(m).z;
        }
        world.KillAllMonsters();
    }
    EXPECT_EQ(world.room->NumMobsSpawned(), 18);
    platform::Random::SetGlobal(nullptr);
}

// A spawn point that a decoration stands on: the first member too is moved to the nearest open
// node.
TEST(CharacterSpawning, ASpawnPointOnAClosedNodeSendsTheHordeToTheNearestOpenOne) {
    platform::Random::SeedGlobal(2);
    SpawnWorld world(3, R"({
      "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 30, "y": 30}}],
      "Spawnpoints": [{"Position": {"x": -10, "y": 0, "z": 0}}, {"Position": {"x": 5, "y": 0, "z": 0}}],
      "Islands": [{"Position": {"x": 0, "y": 0, "z": 0}}],
      "Decos": [{"Position": {"x": 5, "y": 0, "z": 0}, "Category": 20,
                 "FixedDecoId": "Templates/Dungeon/DungeonDecos/Theme001/Pillar1B/Pillar1B_Stone"}],
      "NavigationGrid": {"Origin": {"x": -15, "y": 0, "z": -15}, "Width": 30, "Depth": 30, "NodeSize": 1}
    })");
    world.Action();
    ASSERT_TRUE(world.StepUntilHorde());
    const engine::GridGraph& graph = world.room->NavigationGraph()->Graph();
    ASSERT_FALSE(graph.Walkable(graph.NodeAt({5, 0, 0})));
    const auto monsters = world.Monsters();
    ASSERT_EQ(monsters.size(), 10u);
    for (CharacterInstance* m : monsters) EXPECT_TRUE(graph.Walkable(graph.NodeAt(SimWorld::Position(m))));
    EXPECT_LT(engine::Vector3::Distance(SimWorld::Position(monsters[0]), {5, 0, 0}), 3.5f);
    platform::Random::SetGlobal(nullptr);
}

// The boss takes the nearest spawn point further than 10 from the hero (the first of equals);
// with none, the origin with no rotation.
TEST(CharacterSpawning, TheBossSpawnPointIsTheNearestBeyondTen) {
    struct Case {
        std::vector<float> distances;
        int expected; // -1: the origin
    };
    const Case cases[] = {{{5, 12, 30}, 1}, {{30, 12, 5}, 1}, {{10, 10.01f, 11}, 1},
                          {{3, 10}, -1},    {{15, 15}, 0},    {{}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distances.size() << " spawn points, expected " << c.expected);
        std::string json = R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 80, "y": 80}}],
            "Spawnpoints": [)";
        for (size_t i = 0; i < c.distances.size(); ++i)
            json += (i ? "," : "") + std::string(R"({"Position": {"x": )") + std::to_string(c.distances[i]) +
                    R"(, "y": 0, "z": 0}, "RotationY": 90})";
        if (c.distances.empty()) json += R"({"Position": {"x": 0, "y": 0, "z": 0}})";
        json += "]}";
        SimWorld world;
        world.BuildRoom(json);
        CharacterSpawningSystem* spawning =
            engine::GameObject::Create("Spawning")->AddComponent<CharacterSpawningSystem>();
        const IRoom::Spawnpoint* chosen = spawning->chooseBossSpawnpoint(*world.room, {0, 0, 0});
        if (c.expected < 0) {
            EXPECT_EQ(chosen->WorldPt, (engine::Vector3{0, 0, 0}));
            EXPECT_EQ(chosen->WorldRot, engine::Quaternion::Identity());
        } else {
            EXPECT_EQ(chosen, &world.room->CharacterSpawnpoints()[static_cast<size_t>(c.expected)]);
        }
    }
}

// BOSS_START stops a horde halfway; BOSS_FIGHT brings the band's boss, elite on floor 30, and
// the per-step cycle stays quiet once the boss is summoned.
TEST(CharacterSpawning, TheBossFightStopsTheHordeAndSummonsTheBoss) {
    for (int floor : {3, 30}) {
        SCOPED_TRACE(floor);
        platform::Random::SeedGlobal(3);
        SpawnWorld world(floor);
        world.Action();
        world.engine.Step(kStep);
        world.engine.Step(kStep);
        ASSERT_TRUE(world.spawning->IsSpawning());
        world.bus->GameplayStateChanged(GameplayState::ACTION, GameplayState::BOSS_START);
        EXPECT_FALSE(world.spawning->IsSpawning());
        const size_t minions = world.Monsters().size();
        EXPECT_LT(minions, 10u);
        world.room->SetMainBossSummoned(true);
        world.dungeon->SetCurrentGameplayState(GameplayState::BOSS_FIGHT);
        world.hero->PhysicsBody()->Transform()->SetPosition({0, 0, 0});
        world.bus->GameplayStateChanged(GameplayState::BOSS_START, GameplayState::BOSS_FIGHT);
        ASSERT_TRUE(world.StepUntilHorde());
        EXPECT_TRUE(world.hordes.back().isBoss);
        const auto monsters = world.Monsters();
        ASSERT_EQ(monsters.size(), minions + 1);
        CharacterInstance* boss = monsters.back();
        EXPECT_TRUE(boss->IsBoss());
        EXPECT_EQ(boss->IsEliteBoss(), floor == 30);
        // From the origin the two points of the first island lie within 10; (11, 0, 22) at 24.6
        // is the nearest of the others.
        EXPECT_EQ(SimWorld::Position(boss), (engine::Vector3{11, 0, 22}));
        world.Action();
        world.KillAllMonsters();
        EXPECT_FALSE(world.StepUntilHorde());
    }
    platform::Random::SetGlobal(nullptr);
}

// The first horde of a floor goes to the spawn point after the hero's; killing a rare enemy
// clears the room's flag, killing a minion does not.
TEST(CharacterSpawning, TheFloorStartsAfterTheHerosPointAndRareKillsClearTheFlag) {
    platform::Random::SeedGlobal(11);
    SpawnWorld world;
    world.room->SetPlayerStartingSpawnpointIndex(3);
    world.bus->GameplayStateChanged(GameplayState::UNDETERMINED, GameplayState::START_CEREMONY_STEP1);
    EXPECT_EQ(world.spawning->getPreviousMobSpawnpointIndex(), 4);
    EXPECT_TRUE(world.spawning->IsSpawning());
    ASSERT_TRUE(world.StepUntilHorde());
    EXPECT_EQ(world.hordes[0].spawnpoint.WorldPt, world.room->CharacterSpawnpoints()[4].WorldPt);

    world.room->SetRareEnemySummoned(true);
    CharacterInstance* minion = world.Monsters()[0];
    world.bus->CharacterKilled_Direct(minion, world.hero.get());
    EXPECT_TRUE(world.room->RareEnemySummoned());
    minion->SetIsRareEnemy(true);
    world.bus->CharacterKilled_Direct(minion, world.hero.get());
    EXPECT_FALSE(world.room->RareEnemySummoned());
    platform::Random::SetGlobal(nullptr);
}

// Enemy groups that name no known monster: no horde is announced or counted, step after step,
// no rare enemy comes in its place, the fault is logged once, and the hordes come back with the
// rows.
TEST(CharacterSpawning, EnemyGroupsWithoutMonstersSendNoEmptyHordes) {
    ScopedRareChance always(1.0f);
    platform::Random::SeedGlobal(5);
    SpawnWorld world;
    const boost::json::value enemies =
        boost::json::parse(gamedata_test::ReadText(gamedata_test::SampleFolder() / "Enemies.json"));
    world.master->GetTable<Enemy>()->Import(boost::json::array{});
    world.Action();
    {
        LogCapture log;
        for (int i = 0; i < 20; ++i) world.engine.Step(kStep);
        EXPECT_TRUE(world.hordes.empty());
        EXPECT_EQ(world.room->NumMobsSpawned(), 0);
        EXPECT_FALSE(world.spawning->IsSpawning());
        EXPECT_FALSE(world.spawning->PendingRareEnemySpawn());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("no horde is sent"));
    }
    world.master->GetTable<Enemy>()->Import(enemies);
    ASSERT_TRUE(world.StepUntilHorde());
    EXPECT_EQ(world.hordes[0].monstersAlive, 9u) << "the rare enemy takes one place";
    EXPECT_EQ(world.room->NumMobsSpawned(), 1);
    EXPECT_TRUE(world.spawning->PendingRareEnemySpawn());
    platform::Random::SetGlobal(nullptr);
}

// Rare-enemy groups that name no known rare enemy: the rare enemy is dropped with one log line,
// neither announced nor flagged in the room, and a train's charge is still spent.
TEST(CharacterSpawning, RareEnemyGroupsWithoutRareEnemiesAnnounceNone) {
    ScopedRareChance always(1.0f);
    platform::Random::SeedGlobal(6);
    SpawnWorld world;
    world.master->GetTable<RareEnemy>()->Import(boost::json::array{});
    world.dungeon->RareEnemyTrain().Active = true;
    world.dungeon->RareEnemyTrain().ChargesRemaining = 2;
    world.Action();
    LogCapture log;
    ASSERT_TRUE(world.StepUntilHorde());
    for (int i = 0; i < 5; ++i) world.engine.Step(kStep);
    ASSERT_EQ(world.hordes.size(), 1u);
    EXPECT_FALSE(world.hordes[0].isRare);
    EXPECT_FALSE(world.room->RareEnemySummoned());
    EXPECT_FALSE(world.spawning->PendingRareEnemySpawn());
    EXPECT_EQ(world.dungeon->RareEnemyTrain().ChargesRemaining, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("no rare enemy; it is dropped"));
    platform::Random::SetGlobal(nullptr);
}

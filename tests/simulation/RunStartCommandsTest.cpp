/*
 * Executes CmdStartGameplay on the simulated frame loop and checks the run afterwards, first for a
 * floor that has to build its room and then for one that keeps it. StartWorld adds a counting save
 * store and bus subscriptions to SimWorld, so saves and events pile up in members that the test
 * reads after each run. The store and the subscriptions have to be in place before the first
 * command executes, which the constructor sees to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/commands/run/CmdStartGameplay.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "simulation/SimulationTestSupport.h"

using namespace GameLogic;
using sim_test::SimWorld;

namespace {

class CountingStore final : public IDungeonInterruptSystem {
public:
    void SaveDungeonInterruptData() override { ++saves; }
    void SaveActionHistory() override {}
    void LoadDungeonInterruptData() override {}
    void DeleteDungeonInterruptData() override {}
    bool ExistDungeonInterruptData() const override { return false; }
    void UpdateGameplayData() override {}
    void SetInterruptDataGameStart(bool) override {}
    bool IsInterruptDataGameStart() const override { return false; }
    int saves = 0;
};

struct StartWorld : SimWorld {
    StartWorld() {
        RoomSceneBuilder::RegisterAll();
        Binder::SetDungeonInterruptSystem(store);
        // The pointer kept in the stored handler stays valid because the calls below pass string
        // literals. An entry reads "started@12" for this world's dungeon in frame 12 and
        // "started(other)@12" for a different one, so a prefix check that includes the @ also
        // proves which dungeon was passed.
        const auto note = [this](const char* what) {
            return [this, what](IActiveDungeon* d) {
                events.push_back(std::string(what) + (d == dungeon.get() ? "" : "(other)") + "@" +
                                 std::to_string(engine::Time::frameCount()));
            };
        };
        bus->SubscribeGameplayLoadingStarted(Events::GameplayLoadingStarted::Keyed(this, "loading", note("loading")));
        bus->SubscribeGameplayStarted(Events::GameplayStarted::Keyed(this, "started", note("started")));
        bus->SubscribeGameplayStateChanged(
            Events::GameplayStateChanged::Keyed(this, "state", [this](GameplayState, GameplayState s) {
                events.push_back(std::string(GameplayStateName(s)) + "@" + std::to_string(engine::Time::frameCount()));
            }));
    }
    ~StartWorld() { engine::Scenes::Clear(); }
    // Steps the engine until the command's routine ends, but for at most 200 frames, which is 8
    // simulated seconds at 0.04 each. A command that hangs therefore returns 200 instead of
    // blocking the test, and one that ends inside execute returns 0.
    int Run(std::shared_ptr<ICommand> command) {
        engine::RoutineHandle handle = Binder::CommandProcessor()->execute(std::move(command), 0);
        int frames = 0;
        while (handle.IsRunning() && frames < 200) {
            engine.Step(sim_test::kStep);
            ++frames;
        }
        return frames;
    }
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    std::vector<std::string> events;
};

} // namespace

// The first floor of a loop builds its room and places the hero, healed, at the spawn point
// before the first ceremony; the next floor of the loop keeps the room and leaves the phase.
TEST(RunStartCommands, AFloorStartBuildsTheRoomPlacesTheHeroAndEntersTheCeremony) {
    StartWorld world;
    auto hero = world.Spawn({20, 0, 20}, true);
    engine::GameObject::DontDestroyOnLoad(hero->PhysicsBody()->gameObject());
    hero->SetCurrentHp(10);
    hero->SetIsDead(true);
    // SimWorld has already set an active room, so it is taken away here; a room found after the
    // run must come from the command.
    world.dungeon->SetActiveRoom(nullptr);

    const int start = engine::Time::frameCount();
    world.Run(std::make_shared<CmdStartGameplay>(2, false));
    Room* room = world.dungeon->GetActiveRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(world.dungeon->Floor(), 2);
    EXPECT_EQ(world.dungeon->LoopCount(), 1);
    EXPECT_EQ(room->ActiveLayoutId(), "Layout001_1");
    ASSERT_FALSE(room->CharacterSpawnpoints().empty());
    const auto& spawn = room->CharacterSpawnpoints()[static_cast<size_t>(room->PlayerStartingSpawnpointIndex())];
    const engine::Vector3 at = SimWorld::Position(hero.get());
    EXPECT_LE(engine::Vector3::Distance({at.x, 0, at.z}, {spawn.WorldPt.x, 0, spawn.WorldPt.z}), 6.0f);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_DOUBLE_EQ(hero->CurrentHp(), hero->CurrentHpMax());
    EXPECT_EQ(world.dungeon->CurrentGameplayState(), GameplayState::START_CEREMONY_STEP1);
    ASSERT_EQ(world.events.size(), 3u);
    EXPECT_EQ(world.events[0], "loading@" + std::to_string(start));
    EXPECT_TRUE(world.events[1].starts_with("started@"));
    EXPECT_TRUE(world.events[2].starts_with("START_CEREMONY_STEP1@"));
    EXPECT_EQ(world.store->saves, 1);

    // Left in place, the three earlier entries would shift the indexes below. The save counter is
    // not reset, which is why it is expected to go from 1 to 2.
    world.events.clear();
    engine::NavigationGraph* graph = room->NavigationGraph();
    world.Run(std::make_shared<CmdStartGameplay>(3, true));
    EXPECT_EQ(world.dungeon->GetActiveRoom(), room);
    EXPECT_EQ(room->NavigationGraph(), graph);
    // Two entries instead of three: this run sends no state change, and the state checked below is
    // the one the first run left.
    ASSERT_EQ(world.events.size(), 2u);
    EXPECT_TRUE(world.events[1].starts_with("started@"));
    EXPECT_EQ(world.dungeon->CurrentGameplayState(), GameplayState::START_CEREMONY_STEP1);
    EXPECT_EQ(world.store->saves, 2);
}

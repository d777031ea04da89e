/*
 * Runs the floor commands against a simulated world and checks the run state they leave behind.
 * The world installs a recording sound system, so music starts can be counted, and steps the
 * engine until a command's routine finishes. The order matters in the tests: the floor is set
 * first, then the loop data is refreshed, and only then is a room loaded from the scene of the
 * current background.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/context/Binder.h"
#include "engine/Templates.h"
#include "gameplay/commands/run/CmdEndGameplay.h"
#include "gameplay/commands/run/CmdLoadRoom.h"
#include "gameplay/commands/run/CmdSetActiveDungeonData.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "simulation/SimulationTestSupport.h"
#include "ui/ISoundSystem.h"

using namespace GameLogic;
using sim_test::SimWorld;

namespace {

// Acts as both the sound system and its music controller, so each music start lands in one list in
// call order. There is no sound effect controller; callers get null.
class RecordingMusic final : public AppPlayerView::ISoundSystem, public AppPlayerView::IBgmController {
public:
    AppPlayerView::ISeController* SeController() override { return nullptr; }
    AppPlayerView::IBgmController* BgmController() override { return this; }
    void PlayBattleBgm(int32_t musicId, float delay) override { played.emplace_back(musicId, delay); }
    std::vector<std::pair<int32_t, float>> played;
};

struct FloorWorld : SimWorld {
    FloorWorld() {
        RoomSceneBuilder::RegisterAll();
        App::Binder::SetSoundSystem(music);
    }
    // The scenes and the bound sound system are global state, so they are reset here to keep one
    // test's world from leaking into the next.
    ~FloorWorld() {
        engine::Scenes::Clear();
        App::Binder::SetSoundSystem(nullptr);
    }
    // Runs the command to its end on the frame loop; the frames it took.
    int Run(std::shared_ptr<ICommand> command) {
        engine::RoutineHandle handle = Binder::CommandProcessor()->execute(std::move(command), 0);
        int frames = 0;
        // The cap makes a command that never finishes return 200 instead of hanging the test.
        while (handle.IsRunning() && frames < 200) {
            engine.Step(sim_test::kStep);
            ++frames;
        }
        return frames;
    }
    std::shared_ptr<RecordingMusic> music = std::make_shared<RecordingMusic>();
};

} // namespace

// Dungeon 1 has ten floors per loop and three bands (backgrounds 1, 2, 3; music 1, 1, 2).
TEST(FloorCommands, TheLoopDataChangesOnlyWithTheLoopAndRestartsTheMusicEachTime) {
    FloorWorld world;
    // One world serves all steps, so musicCalls is a running total. Floor 10 is still in loop 1
    // and adds no call, while floor 31 enters loop 4, where the three backgrounds start over at 1.
    struct Step {
        int floor;
        int loop, bgId;
        size_t musicCalls;
    };
    const Step steps[] = {{1, 1, 1, 1}, {10, 1, 1, 1}, {11, 2, 2, 2}, {25, 3, 3, 3}, {31, 4, 1, 4}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.floor);
        world.dungeon->SetFloor(s.floor);
        world.dungeon->SetBossCount(5);
        CmdSetActiveDungeonData::ExecuteRoutine();
        EXPECT_EQ(world.dungeon->LoopCount(), s.loop);
        EXPECT_EQ(world.dungeon->BgId(), s.bgId);
        ASSERT_EQ(world.music->played.size(), s.musicCalls);
        // The count is set to 5 before every step; only floor 10, which stays in its loop, keeps
        // it, and entering a new loop resets it to 0.
        EXPECT_EQ(world.dungeon->BossCount(), s.floor == 10 ? 5 : 0);
    }
    EXPECT_EQ(world.music->played[1], (std::pair<int32_t, float>{1, 0.0f})); // the same music again
    EXPECT_EQ(world.music->played[2], (std::pair<int32_t, float>{2, 0.0f}));
    // The command's own body leaves the run alone.
    world.dungeon->SetFloor(41);
    // Floor 41 would belong to loop 5, so a loop count still at 4 shows that the update happens in
    // the static ExecuteRoutine, not when the command is run.
    world.Run(std::make_shared<CmdSetActiveDungeonData>());
    EXPECT_EQ(world.dungeon->LoopCount(), 4);
}

// A floor of a new loop loads its background's scene and builds the whole room; the next floor
// of the same loop keeps scene, room and grid and rebuilds only the character spawn points; the
// end of the run's floor parks the hero and lets the room go.
TEST(FloorCommands, RoomsAreLoadedFromTheirScenesAndKeptAcrossASeamlessFloor) {
    FloorWorld world;
    auto hero = world.Spawn({3, 0, 3}, true);
    // Keeps the hero's body alive through the scene change, so the new room can list the hero
    // among its characters.
    engine::GameObject::DontDestroyOnLoad(hero->PhysicsBody()->gameObject());
    world.dungeon->SetActiveRoom(nullptr);
    world.dungeon->SetFloor(11);
    CmdSetActiveDungeonData::ExecuteRoutine();

    // The frame counts are exact, so adding or removing a wait in the load routine changes them.
    EXPECT_EQ(world.Run(std::make_shared<CmdLoadRoom>(false)), 7);
    EXPECT_EQ(engine::Scenes::ActiveSceneName(), "Layout002");
    Room* room = world.dungeon->GetActiveRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->ActiveDungeon(), world.dungeon.get());
    EXPECT_EQ(room->ActiveLayoutId(), "Layout002_1");
    EXPECT_EQ(room->CharacterSpawnpoints().size(), 6u);
    EXPECT_EQ(room->IslandSpawnpoints().size(), 3u);
    ASSERT_TRUE(room->NavigationGraph());
    EXPECT_TRUE(room->NavigationGraph()->IsScanned());
    ASSERT_EQ(room->ActiveCharacters().size(), 1u);
    EXPECT_EQ(room->ActiveCharacters()[0], hero.character);

    engine::NavigationGraph* graph = room->NavigationGraph();
    // Set beforehand so that the false expected below proves the seamless load cleared it.
    room->SetCompletionTriggered(true);
    world.dungeon->SetFloor(12);
    EXPECT_EQ(world.Run(std::make_shared<CmdLoadRoom>(true)), 3);
    EXPECT_EQ(world.dungeon->GetActiveRoom(), room);
    EXPECT_EQ(room->NavigationGraph(), graph);
    EXPECT_FALSE(room->CompletionTriggered());
    EXPECT_EQ(room->IslandSpawnpoints().size(), 3u);

    // Moved off the origin first, otherwise the final position check could pass without the hero
    // being parked.
    hero->PhysicsBody()->Transform()->SetPosition({5, 0, 5});
    world.Run(std::make_shared<CmdEndGameplay>(world.dungeon, false));
    EXPECT_EQ(world.dungeon->CurrentGameplayState(), GameplayState::ENDED);
    EXPECT_EQ(world.dungeon->GetActiveRoom(), nullptr);
    EXPECT_EQ(SimWorld::Position(hero.get()), (engine::Vector3{0, 0, 0}));
}

/*
 * Follows a room from its level text to a loaded, walkable scene and back out of the run. The
 * reader tests pass JSON straight to RoomSceneReader and RoomLayout and check both the data and
 * the log, since mended faults are reported there. The scene tests load a registered scene first
 * and then run the room load, which binds markers, layout and grid to it. Scenes and the asset
 * manager are reached through static calls, so the tests that set them also clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/context/Binder.h"
#include "engine/Resources.h"
#include "server/content/IAssetManager.h"
#include "engine/Templates.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/pathfinding/Path.h"
#include "gamedata/master/dungeon/DungeonHierarchy.h"
#include "simulation/spawning/MarkerSpawnPoint.h"
#include "simulation/spawning/MarkerSpawnPointDeco.h"
#include "simulation/room/RoomLayout.h"
#include "simulation/room/RoomTextAssets.h"
#include "simulation/SimulationTestSupport.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using sim_test::SimWorld;

namespace {

// Needs a room that has a navigation graph, as the pointer is used unchecked. A point outside the
// grid has no node and counts as not walkable, and that test must come first because the node
// index is used for the lookup.
bool Walkable(const Room& room, engine::Vector3 p) {
    const engine::GridGraph& g = room.NavigationGraph()->Graph();
    const engine::NodeIndex n = g.NodeAt(p);
    return n != engine::kNoNode && g.Walkable(n);
}

// Serves one downloaded text asset; everything else of the service is idle.
class OneAssetService final : public App::IAssetManager {
public:
    // Both are set before the service is handed to the Binder. The path has to equal the requested
    // one exactly, folder included.
    std::string path, text;
    // The state queries describe a finished download without errors, so a caller that asks them
    // first finds nothing to wait for or retry.
    bool isReady() const override { return true; }
    bool IsErrorBreak() const override { return false; }
    bool IsErrorRetry() const override { return false; }
    bool IsNetWorkError() const override { return false; }
    bool IsAllBundleChecked() const override { return true; }
    bool IsLoadedAllAssets() const override { return true; }
    void LoadManifestToCall() override {}
    std::shared_ptr<App::TemplateAsset> GetTemplate(std::string_view) override { return nullptr; }
    std::shared_ptr<App::TemplateAsset> GetTemplate(std::string_view, std::string_view) override { return nullptr; }
    std::shared_ptr<App::TextAsset> GetTextAsset(std::string_view p) override {
        // Built-in resources win over the served text, so installing this service leaves the
        // built-in rooms and layouts readable. Any other path gives null, the answer for an asset
        // that does not exist.
        if (engine::Resources::Exists(p))
            return App::TextAsset::FromText(std::string(p), *engine::Resources::LoadText(p));
        return p == path ? App::TextAsset::FromText(path, text) : nullptr;
    }
    std::vector<std::string> GetLoadedAssetBundleNameList() const override { return {}; }
    void AsyncLoadBundle(std::string_view, OnFinishLoadBundle) override {}
    void ClearAllLocalBundles() override {}

protected:
    const App::AssetBundle* GetAssetBundleTemporary(std::string_view, bool) override { return nullptr; }
};

// Registers the built-in scenes for one test and clears them afterwards. The destructor body runs
// before that of SimWorld, so the scenes go while the simulated world still exists.
struct SceneWorld : SimWorld {
    SceneWorld() { RoomSceneBuilder::RegisterAll(); }
    ~SceneWorld() { engine::Scenes::Clear(); }
    void LoadScene(const std::string& scene) {
        // A failed ASSERT leaves only this helper, skipping the room load; the calling test goes
        // on. The macro also requires the function to return void.
        ASSERT_TRUE(engine::Scenes::Load(scene));
        // The first layout of a scene has its name plus a suffix: Layout002 is loaded with
        // Layout002_1.
        RunRoomLoad(scene + "_1");
    }
};

} // namespace

TEST(RoomScenes, EveryBuiltInRoomAndLayoutReadsCleanly) {
    SceneWorld world;
    // The constructor has already registered the scenes; the call is repeated here for the list of
    // names it returns.
    const auto names = RoomSceneBuilder::RegisterAll();
    // Every band of the sample dungeons has its room.
    for (const auto& band : world.master->GetTable<DungeonHierarchy>()->GetList()) {
        // A layout id starts with its scene name, which is nine characters long: Layout002_1 gives
        // Layout002.
        const std::string scene = ActiveDungeon::LayoutIdOf(band->BgId).substr(0, 9);
        EXPECT_NE(std::find(names.begin(), names.end(), scene), names.end()) << scene;
        EXPECT_TRUE(engine::Scenes::Has(scene)) << scene;
    }
    for (const std::string& name : names) {
        // A capture for each room keeps the counts apart, so a warning is blamed on the room that
        // caused it. The scene and its layout share one capture, and a single warning from either
        // fails the room.
        LogCapture log;
        auto text = RoomTextAssets::Load("RoomScenes/" + name);
        ASSERT_TRUE(text) << name;
        EXPECT_TRUE(RoomSceneReader::Read(*text, name)) << name;
        auto layout = RoomTextAssets::Load("RoomLayouts/" + name + "_1");
        ASSERT_TRUE(layout) << name;
        EXPECT_TRUE(RoomLayout::ReadData(*layout, name + "_1")) << name;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << name;
    }
}

// The room with islands: three platforms joined by bridges, pillars and a wall. Its load finds
// the spawn points in order, the islands with their decorations, the layout's colour and a grid
// on which the pillars and gaps are closed and the bridges open.
TEST(RoomScenes, TheIslandRoomLoadsItsMarkersLayoutAndGrid) {
    SceneWorld world;
    world.LoadScene("Layout002");
    Room& room = *world.room;
    ASSERT_EQ(room.CharacterSpawnpoints().size(), 6u);
    EXPECT_EQ(room.CharacterSpawnpoints()[2].WorldPt, (engine::Vector3{26, 0, 5}));
    EXPECT_FLOAT_EQ(room.WorldGroundPosY(), 0.0f);
    ASSERT_EQ(room.IslandSpawnpoints().size(), 3u);
    EXPECT_EQ(room.DecoSpawnpoints().size(), 7u);
    // Islands are identified by their address in the room's own list, both in the closest search
    // and in the lookup of decorations. The pointer is therefore good only as long as that list is
    // not refilled.
    const IRoom::Spawnpoint* east = &room.IslandSpawnpoints()[1];
    EXPECT_EQ(room.getClosestIslandSpawnpoint({28, 0, 3}), east);
    const auto eastDecos = room.getDecoSpawnpointMarkersForIsland(east);
    ASSERT_EQ(eastDecos.size(), 2u);
    EXPECT_EQ(eastDecos[0]->DecoCategoryType, DungeonDecoCategoryType::Pillar1B);
    EXPECT_EQ(room.ActiveLayoutId(), "Layout002_1");
    ASSERT_TRUE(room.RoomLayout());
    EXPECT_TRUE(room.RoomLayout()->RandomHeroSpawnpoint);
    // The layout's stage colour ends up as the fog colour of the run's mood, so this shows that
    // the layout was applied and not merely read.
    EXPECT_EQ(world.dungeon->Mood().FogColor, (engine::Color{0.42f, 0.6f, 0.52f, 1.0f}));

    // Has to be an ASSERT, because the checks below use the graph without testing it again.
    ASSERT_TRUE(room.NavigationGraph());
    EXPECT_TRUE(room.NavigationGraph()->IsScanned());
    EXPECT_TRUE(Walkable(room, {0.5f, 0, 0.5f}));
    EXPECT_FALSE(Walkable(room, {-4.5f, 0, -4.5f})); // a pillar
    EXPECT_FALSE(Walkable(room, {16.5f, 0, 5.5f}));  // the gap north of the east bridge
    EXPECT_TRUE(Walkable(room, {16.5f, 0, 0.5f}));   // the bridge
    EXPECT_FALSE(Walkable(room, {30.5f, 0, 0.5f}));  // the wall
    // The ends lie on either side of the gap at x 16.5, so a path without an error shows that the
    // grid is connected across it. Checking each node then shows that the path does not cut
    // through closed cells.
    auto path = std::make_shared<engine::Path>(engine::Vector3{-6, 0, 4}, engine::Vector3{34, 0, -5}, engine::kAllTags);
    room.NavigationGraph()->ComputePath(*path);
    EXPECT_FALSE(path->Error());
    for (const engine::NodeIndex n : path->Nodes()) EXPECT_TRUE(room.NavigationGraph()->Graph().Walkable(n));
}

// A floor entered seamlessly keeps the room and its grid and reloads only the layout and the
// character spawn points; leaving the room detaches it from the scene and from the run.
TEST(RoomScenes, CleanUpStepsKeepOrDetachTheRoom) {
    SceneWorld world;
    world.LoadScene("Layout001");
    Room& room = *world.room;
    auto hero = world.Spawn({0, 0, -10}, true);
    room.addPersistentCharacters();
    // The second call must not add the hero again: the list still holds one character.
    room.addPersistentCharacters();
    EXPECT_EQ(room.ActiveCharacters().size(), 1u);
    // Each flag and the counter are moved off their reset values first, as otherwise the reset
    // below would have nothing to show.
    room.SetCompletionTriggered(true);
    room.SetMainBossSummoned(true);
    room.SetRareEnemySummoned(true);
    room.SetNumMobsSpawned(4);
    room.resetFloorFlags();
    EXPECT_FALSE(room.CompletionTriggered() || room.MainBossSummoned() || room.RareEnemySummoned());
    EXPECT_EQ(room.NumMobsSpawned(), 0);

    // Kept to compare addresses: the reload has to leave the same graph object in place, not build
    // an equal one.
    engine::NavigationGraph* graph = room.NavigationGraph();
    room.loadLayout("Layout003_1");
    room.refillCharacterSpawnpoints();
    EXPECT_EQ(room.NavigationGraph(), graph);
    EXPECT_EQ(room.CharacterSpawnpoints().size(), 6u);
    // The default is true, so false can only come from the newly loaded layout.
    EXPECT_FALSE(room.RoomLayout()->RandomHeroSpawnpoint);
    // The layout's objects have a child of their own: the spawn markers outlive layout loads.
    EXPECT_TRUE(room.SpawnpointRoot()->transform()->Find(RoomLayout::OBJECTS_ROOT));

    std::weak_ptr<Room> watched = world.room;
    // Drops the test's own reference, leaving the run as the owner. The reference named room must
    // not be used once detach() has run.
    world.room.reset();
    // Taken before the detach, while the graph pointer is still good. The Ref can be asked later
    // whether its object still exists, which a plain pointer cannot.
    const engine::Ref<engine::GameObject> graphObject(graph->gameObject());
    // The temporary from lock() keeps the room alive until detach() has returned. It is released
    // at the end of the statement, so the room is gone on the next line.
    watched.lock()->detach();
    EXPECT_TRUE(watched.expired()); // the run held the last reference
    EXPECT_EQ(world.dungeon->GetActiveRoom(), nullptr);
    // The grid's object is expected to be gone after a frame, not directly after the detach.
    world.engine.Step(sim_test::kStep);
    EXPECT_TRUE(graphObject.Get() == nullptr);
}

TEST(RoomScenes, ASceneWithoutItsRootsIsRefusedByTheRoomLoad) {
    SceneWorld world;
    // A scene with an empty builder loads successfully but contains no objects, so the refusal
    // comes from bindScene() and not from the scene load.
    engine::Scenes::Register("Layout050", [] {});
    ASSERT_TRUE(engine::Scenes::Load("Layout050"));
    LogCapture log;
    EXPECT_FALSE(world.room->bindScene());
    EXPECT_TRUE(log.Contains("SpawnpointRoot"));
    world.room->loadLayout("Layout050_1"); // logged, nothing to load into
    // After a refused bind, the remaining load steps must do nothing without their roots. The
    // spawn points stay empty and no graph appears.
    world.room->refillCharacterSpawnpoints();
    world.room->refillLayoutMarkers();
    world.room->scanNavigationGraph();
    EXPECT_TRUE(world.room->CharacterSpawnpoints().empty());
    EXPECT_EQ(world.room->NavigationGraph(), nullptr);
}

// Bad level data gets a line naming the room and the fault, and a usable level where a mend
// exists; otherwise it is refused.
TEST(RoomSceneReading, BadLevelDataIsMendedOrRefused) {
    struct Case {
        const char* name;
        const char* json;
        bool usable;
        const char* logged;
    };
    // The large numbers aim at the range of a float, about 3.4e38. A ground centred at 3e38 and
    // 3e38 wide reaches beyond it even when turned by 30 degrees, and grounds at -3e38 and 3e38
    // each fit, but the span of 6e38 between them does not. The overlapping obstacles cover x 0 to
    // 2 and x 1 to 3.
    const Case cases[] = {
        {"not JSON", R"({"Grounds": [)", false, "not valid JSON"},
        {"not an object", R"([1, 2])", false, "not a JSON object"},
        {"a wrong type", R"({"Grounds": "floor"})", false, "could not be read"},
        {"no ground and no grid", R"({"Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": 0}}]})", false, "no ground"},
        {"no ground, a grid", R"({"NavigationGrid": {"Origin": {"x": -5, "y": 0, "z": -5}, "Width": 10, "Depth": 10}})",
         true, "the navigation grid's area serves as ground"},
        {"no spawn point", R"({"Grounds": [{"Center": {"x": 2, "y": 1, "z": 3}, "Size": {"x": 10, "y": 10}}]})", true,
         "first ground region's centre"},
        {"unknown field",
         R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}, "Colour": 3}],
            "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": 0}}], "Lights": []})",
         true, "unknown field \"Grounds[0].Colour\""},
        {"overlapping obstacles", R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}}],
            "Obstacles": [{"Center": {"x": 1, "y": 1, "z": 0}, "Size": {"x": 2, "y": 2, "z": 2}},
                          {"Center": {"x": 2, "y": 1, "z": 0}, "Size": {"x": 2, "y": 2, "z": 2}}],
            "Spawnpoints": [{"Position": {"x": -3, "y": 0, "z": 0}}]})",
         true, "overlap"},
        {"spawn point in a wall", R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}}],
            "Obstacles": [{"Center": {"x": 0, "y": 1, "z": 0}, "Size": {"x": 2, "y": 2, "z": 2}}],
            "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": 0}}]})",
         true, "inside an obstacle"},
        {"spawn point off the ground",
         R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}}],
            "Spawnpoints": [{"Position": {"x": 20, "y": 0, "z": 0}}]})",
         true, "not over the ground"},
        {"flat obstacle", R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}}],
            "Obstacles": [{"Center": {"x": 0, "y": 1, "z": 0}, "Size": {"x": 2, "y": 0, "z": 2}}]})",
         true, "size is not positive"},
        {"huge grid", R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}}],
            "NavigationGrid": {"Width": 100000, "Depth": 100000}})",
         true, "navigation grid is unusable"},
        // Grounds too large for a grid of unit nodes: the grid's nodes grow to cover them.
        {"huge ground", R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 16, "y": 1.7e30}}]})", true,
         "no navigation grid"},
        {"ground out of range", R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}},
            {"Center": {"x": 3e38, "y": 0, "z": 0}, "Size": {"x": 3e38, "y": 1}, "RotationY": 30}]})",
         true, "reaches out of range"},
        {"grounds far apart", R"({"Grounds": [{"Center": {"x": -3e38, "y": 0, "z": 0}, "Size": {"x": 1, "y": 1}},
            {"Center": {"x": 3e38, "y": 0, "z": 0}, "Size": {"x": 1, "y": 1}}]})",
         true, "no navigation grid"},
        {"unknown deco category", R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}}],
            "Decos": [{"Position": {"x": 0, "y": 0, "z": 0}, "Category": 99}]})",
         true, "category 99 is unknown"},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        LogCapture log;
        auto data = RoomSceneReader::Read(c.json, "Layout900");
        EXPECT_EQ(data.has_value(), c.usable) << c.name;
        // Looks for one line among possibly several. The flat obstacle's level, for example, also
        // lacks a spawn point, which is reported by a line of its own.
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        EXPECT_TRUE(log.Contains("Layout900")) << c.name;
        // Refused levels end here, as there is no data to look into.
        if (!data) continue;
        // A usable level always has ground, a spawn point and a grid the engine accepts.
        EXPECT_FALSE(data->Grounds.empty()) << c.name;
        EXPECT_FALSE(data->Spawnpoints.empty()) << c.name;
        ASSERT_TRUE(data->NavigationGrid) << c.name;
        engine::GridGraph grid;
        // The grid is given to a real GridGraph, so the engine's own limits decide. A mended
        // 100000 by 100000 grid has to pass here just like an ordinary one.
        EXPECT_TRUE(grid.Configure({data->NavigationGrid->Width, data->NavigationGrid->Depth,
                                    data->NavigationGrid->NodeSize, data->NavigationGrid->Origin}))
            << c.name;
    }
}

// The spawn point comes from the first ground alone, the grid from both. The grounds cover x -3 to
// 7 with z 0 to 6, and x 18 to 22 with z 1 to 5. Together that is x -3 to 22 and z 0 to 6, hence
// the origin (-3, 1, 0), a width of 25 and a depth of 6. The y of a ground's size is its extent
// along z, and the grid takes the ground's height of 1.
TEST(RoomSceneReading, TheFallbackSpawnPointAndGridCoverTheGround) {
    engine::Engine engine;
    LogCapture log;
    auto data = RoomSceneReader::Read(R"({"Grounds": [{"Center": {"x": 2, "y": 1, "z": 3}, "Size": {"x": 10, "y": 6}},
                                           {"Center": {"x": 20, "y": 1, "z": 3}, "Size": {"x": 4, "y": 4}}]})",
                                      "Layout901");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Spawnpoints.front().Position, (engine::Vector3{2, 1, 3}));
    const auto& grid = *data->NavigationGrid;
    EXPECT_EQ(grid.Origin, (engine::Vector3{-3, 1, 0}));
    EXPECT_EQ(grid.Width, 25);
    EXPECT_EQ(grid.Depth, 6);
}

// The room's islands and decorations: each decoration under its nearest island; decorations
// without islands are said once per load and map nowhere.
TEST(RoomSceneReading, DecorationsNeedAnIsland) {
    SimWorld world;
    // Must exist before BuildRoom, because the error is logged while the room loads.
    LogCapture log;
    world.BuildRoom(R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}}],
                        "Decos": [{"Position": {"x": 1, "y": 0, "z": 1}, "Category": 11}]})");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Decos require at least one island spawnpoint."));
    // A null island finds nothing, so a decoration without an island is not filed under null.
    EXPECT_TRUE(world.room->getDecoSpawnpointMarkersForIsland(nullptr).empty());
}

// Starts from Layout003_1, whose RandomHeroSpawnpoint is false, so the return to the default of
// true is visible. The same RoomLayout object serves both loads: the pointer taken before the
// second one shows the new values, and the id is that of the requested layout even though its text
// was not found.
TEST(RoomLayoutReading, ALayoutThatCannotBeReadLeavesAnEmptyLayoutWithTheDefaults) {
    SimWorld world;
    world.BuildRoom(R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}}]})",
                    "Layout003_1");
    RoomLayout* layout = world.room->RoomLayout();
    EXPECT_FALSE(layout->RandomHeroSpawnpoint);
    LogCapture log;
    world.room->loadLayout("Layout404_1");
    EXPECT_TRUE(log.Contains("Room data not found: RoomLayouts/Layout404_1"));
    EXPECT_TRUE(layout->RandomHeroSpawnpoint);
    EXPECT_EQ(layout->StageColor, (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(layout->ObjectLayout()->Id, "Layout404_1");

    // Emptied so that the next match can only come from the read that follows.
    log.Clear();
    // A misspelt field is reported and skipped while the rest of the layout is used. A known field
    // with a value of the wrong type, such as 3 for a boolean, refuses the whole layout.
    auto data = RoomLayout::ReadData(R"({"RandomHeroSpawnpoint": false, "StageColour": {"r": 1}})", "Layout405_1");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->RandomHeroSpawnpoint);
    EXPECT_TRUE(log.Contains("unknown field \"StageColour\""));
    EXPECT_FALSE(RoomLayout::ReadData(R"({"LockCameraRotation": 3})", "Layout406_1"));
}

// The service has to be in place before BuildRoom, which asks for the layout during the load. Once
// the room is built the service can be cleared, since the values checked afterwards were already
// taken over from the text.
TEST(RoomLayoutReading, ALayoutNotBuiltInComesFromTheDownloadedContent) {
    SimWorld world;
    auto service = std::make_shared<OneAssetService>();
    // The lookup path is the folder name followed by the layout id passed to BuildRoom; with any
    // other path the service would return null.
    service->path = "RoomLayouts/Layout777_1";
    service->text = R"({"LockCameraRotation": true, "StageColor": {"r": 1, "g": 0.5, "b": 0.25, "a": 1}})";
    App::Binder::SetAssetManager(service);
    world.BuildRoom(R"({"Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}}]})",
                    "Layout777_1");
    App::Binder::ClearAll();
    EXPECT_TRUE(world.room->RoomLayout()->LockCameraRotation);
    EXPECT_EQ(world.dungeon->Mood().FogColor, (engine::Color{1, 0.5f, 0.25f, 1}));
}

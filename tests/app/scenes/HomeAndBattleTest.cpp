#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/context/Binder.h"
#include "app/context/DungeonContext.h"
#include "app/context/IEventBus.h"
#include "app/scenes/BattleScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/SceneSystem.h"
#include "app/scenes/TitleScene.h"
#include "app/scenes/home/HomeHudController.h"
#include "app/startup/PurchaseAndAdsStandIns.h"
#include "dungeon_view/Binder.h"
#include "engine/GameObject.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "app/scenes/ClientWorld.h"
#include "server/Binder.h"
#include "server/api/connector/IAPIConnector.h"
#include "support/LogCapture.h"

namespace {

using client_test::ClientWorld;
using Kind = game_server::GameServer::FaultKind;

App::SceneSystem* Scenes() { return App::SceneSystem::Instance(); }

App::HomeHudController* HomeHud() {
    engine::GameObject* go = engine::GameObject::Find(App::HomeHudController::OBJECT_NAME);
    return go ? go->GetComponent<App::HomeHudController>() : nullptr;
}

bool RunExists() { return GameLogic::Binder::GameState() != nullptr || App::Binder::PersistentObjectRootTm(); }

struct HomeAndBattle : ::testing::Test {
    HomeAndBattle() {
        App::AppInitializeOption option;
        option.Scene = App::Scene::Home;
        option.LoginRequire = true;
        world.Boot(option);
    }
    bool Idle() { return Scenes() && !Scenes()->IsLoading() && Scenes()->CurrentScene(); }
    ClientWorld world;
};

// The home stand-in lists the dungeons of the "Dungeon" reply; a click on one challenges it
// and the battle scene builds the run. Going home tears the run down before the home scene's
// own steps, and the home scene is the same object as before.
TEST_F(HomeAndBattle, AClickOnADungeonChallengesItAndGoingHomeEndsTheRun) {
    ASSERT_TRUE(world.FramesUntil([&] { return Idle(); }));
    App::IScene* home = Scenes()->CurrentScene();
    EXPECT_EQ(Scenes()->SceneName(), "Home");
    EXPECT_EQ(dynamic_cast<App::IapManager*>(App::Binder::IapManager())->InitializeCalls(), 1);

    App::HomeHudController* hud = nullptr;
    ASSERT_TRUE(world.FramesUntil([&] { return (hud = HomeHud()) && !hud->DungeonButtons().empty(); }));
    EXPECT_EQ(hud->DungeonButtons().size(), 3u);
    EXPECT_EQ(hud->DungeonButtons().front().Name, "はじまりの洞窟");
    ASSERT_TRUE(world.FramesUntil([] { return !Api::Binder::ApiConnector()->NowConnecting(); }));

    world.server->ClearRequests();
    world.Click(hud->ButtonFor(1));
    ASSERT_TRUE(world.FramesUntil([&] { return Idle() && Scenes()->SceneName() == "LayoutLoad"; }));
    std::vector<std::string> paths;
    for (const auto& request : world.server->Requests()) paths.push_back(request.path);
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], "Dungeon");
    EXPECT_EQ(paths[1], "Dungeon/Challenge");
    // The run exists while the battle scene is current: its contexts and its game state.
    auto* battle = dynamic_cast<App::BattleScene*>(Scenes()->CurrentScene());
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->CurrentDungeonContext(), nullptr);
    EXPECT_EQ(battle->CurrentDungeonContext()->BattleContextRoots().size(), 3u);
    ASSERT_NE(GameLogic::Binder::GameState(), nullptr);
    EXPECT_NE(GameLogic::Binder::GameState()->ActiveDungeon, nullptr);
    EXPECT_NE(PlayerView::Binder::DungeonHud(), nullptr);
    EXPECT_EQ(HomeHud(), nullptr); // gone with the home scene's objects

    // Home is asked for from the fight, as the HUD's retire does: once the floor has started.
    ASSERT_TRUE(world.FramesUntil([] {
        GameLogic::GameState* state = GameLogic::Binder::GameState();
        return state && state->ActiveDungeon &&
               state->ActiveDungeon->CurrentGameplayState() == GameLogic::GameplayState::ACTION;
    }));

    std::vector<std::string> seen;
    App::Binder::EventBus()->OnBeforeLoadScene().Subscribe(
        [&](App::IScene*, App::IScene*) { seen.push_back(RunExists() ? "before: run" : "before: none"); });
    App::Binder::EventBus()->OnMidpointLoadScene().Subscribe(
        [&](App::IScene*, App::IScene*) { seen.push_back(RunExists() ? "midpoint: run" : "midpoint: none"); });
    Scenes()->LoadScene<App::HomeScene>();
    ASSERT_TRUE(world.FramesUntil([&] { return Idle(); }));
    EXPECT_EQ(Scenes()->CurrentScene(), home);
    EXPECT_EQ(seen, (std::vector<std::string>{"before: run", "midpoint: none"}));
    EXPECT_EQ(battle->CurrentDungeonContext(), nullptr);
    EXPECT_EQ(PlayerView::Binder::DungeonHud(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("DungeonContext"), nullptr);
    ASSERT_TRUE(world.FramesUntil([&] { return HomeHud() && !HomeHud()->DungeonButtons().empty(); }));
}

// Going home the moment the battle scene is current, while the first floor's room is still
// being loaded, ends the run there: the room's load stops with it instead of loading its scene
// over home's.
TEST_F(HomeAndBattle, GoingHomeWhileTheFirstRoomLoadsLeavesHomeStanding) {
    App::HomeHudController* hud = nullptr;
    ASSERT_TRUE(world.FramesUntil([&] { return Idle() && (hud = HomeHud()) && !hud->DungeonButtons().empty(); }));
    ASSERT_TRUE(world.FramesUntil([] { return !Api::Binder::ApiConnector()->NowConnecting(); }));
    world.Click(hud->ButtonFor(1));
    ASSERT_TRUE(world.FramesUntil([&] { return Idle() && Scenes()->SceneName() == "LayoutLoad"; }));
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    ASSERT_TRUE(state && state->ActiveDungeon);
    ASSERT_NE(state->ActiveDungeon->CurrentGameplayState(), GameLogic::GameplayState::ACTION)
        << "the room is loaded already: nothing to cut short";
    Scenes()->LoadScene<App::HomeScene>();
    ASSERT_TRUE(world.FramesUntil([&] { return Idle() && Scenes()->SceneName() == "Home"; }));
    for (int i = 0; i < 30; ++i) world.Frame();
    EXPECT_EQ(Scenes()->SceneName(), "Home");
    EXPECT_NE(HomeHud(), nullptr) << "the home screen was replaced";
    EXPECT_EQ(GameLogic::Binder::GameState(), nullptr);
}

// The loadout row lists the account's Mysets; the challenge enters with the one last pressed.
TEST_F(HomeAndBattle, TheLoadoutPressedBeforeTheDungeonIsTheOneTheChallengeEntersWith) {
    App::HomeHudController* hud = nullptr;
    ASSERT_TRUE(world.FramesUntil([&] { return Idle() && (hud = HomeHud()) && !hud->DungeonButtons().empty(); }));
    ASSERT_GE(hud->MysetButtons().size(), 2u);
    EXPECT_EQ(hud->ChosenMysetId(), 0);
    const int32_t second = hud->MysetButtons()[1].MysetId;
    world.Click(hud->MysetButtons()[0].Button.Get());
    world.Click(hud->MysetButtonFor(second));
    EXPECT_EQ(hud->ChosenMysetId(), second);
    ASSERT_TRUE(world.FramesUntil([] { return !Api::Binder::ApiConnector()->NowConnecting(); }));

    world.server->ClearRequests();
    world.Click(hud->ButtonFor(1));
    ASSERT_TRUE(world.FramesUntil([&] { return Idle() && Scenes()->SceneName() == "LayoutLoad"; }));
    std::string myset;
    for (const auto& request : world.server->Requests())
        if (request.path == "Dungeon/Challenge")
            for (const auto& [name, value] : request.fields)
                if (name == "MysetId") myset = value;
    EXPECT_EQ(myset, std::to_string(second));
}

// The "Dungeon" reply that comes after the home scene was left finds no home screen: it is
// logged and skipped, never called on the screen that is gone.
TEST_F(HomeAndBattle, ADungeonListForAHomeScreenThatIsGoneIsSkipped) {
    ASSERT_TRUE(world.FramesUntil([&] { return Idle(); }));
    ASSERT_TRUE(world.FramesUntil([] { return !Api::Binder::ApiConnector()->NowConnecting(); }));
    world.server->AddFault({.kind = Kind::Hold, .path = "Dungeon"});
    Scenes()->LoadScene<App::HomeScene>(); // home again: a new list is asked for
    ASSERT_TRUE(world.FramesUntil([&] { return world.server->HeldCount() == 1; }));
    Scenes()->LoadScene<App::TitleScene>();
    ASSERT_TRUE(world.FramesUntil([&] { return Idle() && Scenes()->SceneName() == "Title"; }));
    LogCapture log;
    world.server->ReleaseHeld();
    ASSERT_TRUE(world.FramesUntil([&] { return log.Contains("the home screen is gone"); }));
}

} // namespace

namespace {

// A start-up straight into a run: the battle entry asks for "Dungeon" and then the challenge
// of its dungeon with its Myset before the scene loads; the run is built when the battle scene
// becomes current.
TEST(BattleEntry, TheStartUpEntryChallengesItsDungeonBeforeTheBattleSceneLoads) {
    ClientWorld world;
    App::AppInitializeOption option;
    option.Scene = App::Scene::Battle;
    option.LoginRequire = true;
    option.BattleSceneEntry = App::BattleScene::Entry{true, 1, 1};
    world.Boot(option);
    ASSERT_TRUE(world.FramesUntil([] {
        App::SceneSystem* scenes = Scenes();
        return scenes && !scenes->IsLoading() && scenes->CurrentScene();
    }));
    EXPECT_EQ(Scenes()->SceneName(), "LayoutLoad");
    std::vector<std::string> paths;
    for (const auto& request : world.server->Requests()) paths.push_back(request.path);
    const auto user = std::find(paths.begin(), paths.end(), "User");
    ASSERT_NE(user, paths.end());
    const auto challenge = std::find(user, paths.end(), "Dungeon/Challenge");
    ASSERT_NE(challenge, paths.end());
    EXPECT_NE(std::find(user, challenge, "Dungeon"), challenge);
    ASSERT_NE(GameLogic::Binder::GameState(), nullptr);
    EXPECT_NE(GameLogic::Binder::GameState()->ActiveDungeon, nullptr);
}

} // namespace

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "app/context/IScene.h"
#include "app/scenes/BattleScene.h"
#include "app/scenes/SceneSystem.h"
#include "app/scenes/TitleScene.h"
#include "app/startup/AppInitializer.h"
#include "engine/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "gameplay/Binder.h"
#include "platform/Analytics.h"
#include "app/scenes/ClientWorld.h"
#include "server/Binder.h"
#include "server/IEventBus.h"
#include "server/api/connector/IAPIConnector.h"
#include "server/api/account/ProfileChangeNameApi.h"
#include "support/LogCapture.h"
#include "ui/Binder.h"
#include "ui/IMenuSystem.h"
#include "ui/standins/StandIns.h"

namespace {

using client_test::ClientWorld;
using Kind = game_server::GameServer::FaultKind;

struct StartUp : ::testing::Test {
    ClientWorld world;
};

// What the start-up registers before it brings up any context, in its order.
struct Slot {
    const char* name;
    bool (*filled)();
};
const Slot kAppWideServices[] = {
    {"App.AppContext", [] { return App::Binder::AppContext() != nullptr; }},
    {"App.EventBus", [] { return App::Binder::EventBus() != nullptr; }},
    {"App.ServerSelection", [] { return App::Binder::ServerSelection() != nullptr; }},
    {"App.ServerTime", [] { return App::Binder::ServerTime() != nullptr; }},
    {"App.LocalFileSystem", [] { return App::Binder::LocalFileSystem() != nullptr; }},
    {"App.ConfigMeta", [] { return App::Binder::ConfigMeta() != nullptr; }},
    {"App.BuildResources", [] { return App::Binder::BuildResources() != nullptr; }},
    {"GameLogic.EventBus", [] { return GameLogic::Binder::EventBus() != nullptr; }},
    {"GameLogic.DebugSystem", [] { return GameLogic::Binder::DebugSystem() != nullptr; }},
    {"App.SceneSystem", [] { return App::Binder::SceneSystem() != nullptr; }},
    {"App.AssetManager", [] { return App::Binder::AssetManager() != nullptr; }},
    {"App.MasterDownloadSystem", [] { return App::Binder::MasterDownloadSystem() != nullptr; }},
    {"App.SoundSystem", [] { return App::Binder::SoundSystem() != nullptr; }},
    {"App.IapManager", [] { return App::Binder::IapManager() != nullptr; }},
    {"App.LoginSystem", [] { return App::Binder::LoginSystem() != nullptr; }},
    {"App.AdsSystem", [] { return App::Binder::AdsSystem() != nullptr; }},
    // The first routine step, in the waking frame.
    {"GameLogic.Master", [] { return GameLogic::Binder::Master() != nullptr; }},
    {"GameLogic.UserData", [] { return GameLogic::Binder::UserData() != nullptr; }},
    {"GameLogic.CommandProcessor", [] { return GameLogic::Binder::CommandProcessor() != nullptr; }},
    {"GameLogic.DungeonInterruptSystem", [] { return GameLogic::Binder::DungeonInterruptSystem() != nullptr; }},
};

bool ErrorDialogsBound() {
    Api::IEventBus* bus = Api::Binder::EventBus();
    return bus && bus->OnConnectCommonError().HasSubscribers() && bus->OnConnectErrorRetry().HasSubscribers();
}

// The menu context's last step has run: its ticker and dungeon transition are registered.
bool MenuLayerUp() {
    return AppPlayerView::Binder::MenuSystem() && AppPlayerView::Binder::DungeonTransitionController() &&
           AppPlayerView::Binder::SceneTransitionSystem();
}

// With the default options every application-wide service exists as the component wakes, the
// error dialogs and sound binders are bound only once both contexts are up, and the title is
// loaded only after that, never before.
TEST_F(StartUp, TheTitleLoadsOnlyAfterBothContextsAndTheErrorBindings) {
    world.Boot();
    for (const Slot& slot : kAppWideServices) EXPECT_TRUE(slot.filled()) << slot.name;
    EXPECT_FALSE(ErrorDialogsBound());
    EXPECT_EQ(world.push->Topics(), (std::vector<std::string>{"all"}));

    struct AtLoad {
        bool apiUp = false, menusUp = false, bound = false;
    };
    std::optional<AtLoad> atLoad;
    App::Binder::EventBus()->OnBeforeLoadScene().Subscribe([&](App::IScene*, App::IScene* to) {
        EXPECT_EQ(to->GetScene(), App::Scene::Title);
        atLoad = AtLoad{Api::Binder::ApiConnector() != nullptr, MenuLayerUp(), ErrorDialogsBound()};
    });
    int frames = 0;
    while (!atLoad && frames < 30) {
        // Before the load nothing is current and the switch has not begun.
        EXPECT_EQ(App::Binder::SceneSystem()->CurrentScene(), nullptr);
        world.Frame();
        ++frames;
    }
    ASSERT_TRUE(atLoad.has_value());
    EXPECT_TRUE(atLoad->apiUp);
    EXPECT_TRUE(atLoad->menusUp);
    EXPECT_TRUE(atLoad->bound);

    ASSERT_TRUE(world.FramesUntil([] { return App::Binder::SceneSystem()->CurrentScene() != nullptr; }));
    EXPECT_EQ(App::Binder::SceneSystem()->SceneName(), "Title");
    // The boot scene went with the load; the title's canvas is seen through the menu camera.
    EXPECT_EQ(engine::GameObject::Find("AppInitializer"), nullptr);
    engine::GameObject* canvas = engine::GameObject::Find(App::TitleScene::CANVAS_NAME);
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(AppPlayerView::Binder::MenuSystem()->MenuCamera(), nullptr);
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->worldCamera(), AppPlayerView::Binder::MenuSystem()->MenuCamera());
}

// The start-up hands the battle scene its entry and every other scene nothing, even with an
// entry set; the push handlers write their fixed lines.
TEST_F(StartUp, OnlyTheBattleSceneGetsTheEntry) {
    const App::BattleScene::Entry entry{true, 2, 3};
    struct Case {
        App::Scene scene;
        bool passed;
    };
    for (const Case& c :
         {Case{App::Scene::Title, false}, Case{App::Scene::Home, false}, Case{App::Scene::Battle, true}}) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        App::AppInitializeOption option;
        option.Scene = c.scene;
        option.BattleSceneEntry = entry;
        const std::any parameter = option.GetSceneOptionParameter();
        EXPECT_EQ(parameter.has_value(), c.passed);
        if (c.passed) {
            EXPECT_EQ(std::any_cast<App::BattleScene::Entry>(parameter).DungeonId, 2);
        }
    }

    // The start-up's own load, seen by a recording scene switcher put in before it loads.
    App::AppInitializeOption option;
    option.Scene = App::Scene::Battle;
    option.BattleSceneEntry = entry;
    world.Boot(option);
    auto recording = std::make_shared<App::RecordingSceneSystem>();
    App::Binder::SetSceneSystem(recording);
    ASSERT_TRUE(world.FramesUntil([&] { return !recording->requests.empty(); }));
    ASSERT_EQ(recording->requests, (std::vector<App::Scene>{App::Scene::Battle}));
    const auto* passed = std::any_cast<App::BattleScene::Entry>(&recording->parameters.at(0));
    ASSERT_NE(passed, nullptr);
    EXPECT_TRUE(passed->IsRequiredChallengeCommand);
    EXPECT_EQ(passed->DungeonId, 2);
    EXPECT_EQ(passed->mysetId, 3);

    LogCapture log;
    world.push->DeliverToken("t0k3n");
    world.push->DeliverMessage("sender-1");
    EXPECT_TRUE(log.Contains("Received Registration Token: t0k3n"));
    EXPECT_TRUE(log.Contains("Received a new message from: sender-1"));
}

// With LoginRequire and a request in flight, the master-data download starts in the first
// frame in which the connector is idle; then "User" and "Login" go out, and the scene loads
// when "User" has answered.
TEST_F(StartUp, LoginRequireWaitsForAnIdleConnectorThenSyncsAndLogsIn) {
    App::AppInitializeOption option;
    option.LoginRequire = true;
    world.Boot(option);
    world.server->AddFault({.kind = Kind::Hold, .path = "Profile/ChangeName"});
    ASSERT_TRUE(world.FramesUntil([] { return Api::Binder::ApiConnector() != nullptr; }));
    Api::ProfileChangeNameApi("held").Request();
    ASSERT_TRUE(world.FramesUntil([] { return Api::Binder::ApiConnector()->NowConnecting(); }));
    // Held by the server before it is released, or the release finds nothing to let go.
    ASSERT_TRUE(world.FramesUntil([&] { return world.server->HeldCount() == 1; }));

    std::vector<bool> connectingAtStart;
    int startFrame = -1;
    App::Binder::EventBus()->OnMasterDataDownloadStart().Subscribe([&] {
        connectingAtStart.push_back(Api::Binder::ApiConnector()->NowConnecting());
        startFrame = world.frames;
    });
    // Long enough for both contexts and the bindings: the download still waits.
    for (int i = 0; i < 20; ++i) world.Frame();
    EXPECT_TRUE(connectingAtStart.empty());
    EXPECT_TRUE(ErrorDialogsBound());

    world.server->ReleaseHeld();
    int idleFrame = -1;
    ASSERT_TRUE(world.FramesUntil([&] {
        if (idleFrame < 0 && !Api::Binder::ApiConnector()->NowConnecting()) idleFrame = world.frames;
        return !connectingAtStart.empty();
    }));
    EXPECT_EQ(connectingAtStart, (std::vector<bool>{false}));
    EXPECT_LE(startFrame - idleFrame, 1);

    ASSERT_TRUE(world.FramesUntil([] { return App::Binder::SceneSystem()->CurrentScene() != nullptr; }));
    EXPECT_EQ(App::Binder::SceneSystem()->SceneName(), "Title");
    // "Login" goes out after "User", which the load waited for.
    ASSERT_TRUE(world.FramesUntil([&] { return world.server->CountRequests("Login") == 1; }));
    std::vector<std::string> paths;
    for (const auto& request : world.server->Requests())
        if (request.path == "User" || request.path == "Login" || request.path.rfind("Masterdata", 0) == 0)
            paths.push_back(request.path);
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(paths.front().rfind("Masterdata", 0), 0u);
    EXPECT_EQ(paths[paths.size() - 2], "User");
    EXPECT_EQ(paths.back(), "Login");
}

// An analytics service that answers later, as a platform's does.
class LateAnalytics final : public platform::IAnalytics {
public:
    void CheckAndFixDependencies(DependencyAnswer answer) override { pending = std::move(answer); }
    DependencyAnswer pending;
};

TEST_F(StartUp, AnUnavailableAnalyticsServiceIsOnlyLogged) {
    auto analytics = std::make_shared<LateAnalytics>();
    world.initializer =
        App::AppInitializer::Boot({}, {world.dir.Path(), world.server->BaseUrl()}, world.push, analytics);
    world.composed = world.initializer->Composed();
    LogCapture log;
    ASSERT_TRUE(analytics->pending);
    analytics->pending(platform::AnalyticsDependencyStatus::UnavailableUpdating);
    EXPECT_TRUE(log.Contains("UnavailableUpdating"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    ASSERT_TRUE(world.FramesUntil([] { return App::Binder::SceneSystem()->CurrentScene() != nullptr; }));
}

} // namespace

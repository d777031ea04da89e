#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/AppComposition.h"
#include "app/config/ConfigApi.h"
#include "app/config/ConfigMeta.h"
#include "app/context/AppContext.h"
#include "app/context/Binder.h"
#include "app/context/IServerTime.h"
#include "app/storage/ILocalFileSystem.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/ICommand.h"
#include "gameplay/events/IEventBus.h"
#include "platform/PreferenceStore.h"
#include "platform/StoragePaths.h"
#include "server/Binder.h"
#include "server/IEventBus.h"
#include "support/TempDir.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;
const std::string kServer = "http://127.0.0.1:9";

struct Composition : ::testing::Test {
    Composition() {
        services = App::AppComposition::Compose({dir.Path(), kServer});
        for (int i = 0; i < 30 && services.contextsUp.IsRunning(); ++i) engine.Step(kFrame);
    }
    ~Composition() override { App::AppComposition::Decompose(services); }

    TempDir dir;
    engine::Engine engine;
    App::ComposedServices services;
};

} // namespace

// Every slot the composition fills reads as filled once the server layer is up, each with the
// service the layer's callers then use; Decompose empties each again.
TEST_F(Composition, EveryLocatorSlotIsFilledAndEmptiedAgain) {
    ASSERT_FALSE(services.contextsUp.IsRunning());
    struct Slot {
        const char* name;
        bool (*filled)();
    };
    const Slot slots[] = {
        {"App.AppContext", [] { return App::Binder::AppContext() != nullptr; }},
        {"App.EventBus", [] { return App::Binder::EventBus() != nullptr; }},
        {"App.ServerSelection", [] { return App::Binder::ServerSelection() != nullptr; }},
        {"App.ServerTime", [] { return App::Binder::ServerTime() != nullptr; }},
        {"App.LocalFileSystem", [] { return App::Binder::LocalFileSystem() != nullptr; }},
        {"App.ConfigMeta", [] { return App::Binder::ConfigMeta() != nullptr; }},
        {"App.MasterDownloadSystem", [] { return App::Binder::MasterDownloadSystem() != nullptr; }},
        {"GameLogic.EventBus", [] { return GameLogic::Binder::EventBus() != nullptr; }},
        {"GameLogic.Master", [] { return GameLogic::Binder::Master() != nullptr; }},
        {"GameLogic.UserData", [] { return GameLogic::Binder::UserData() != nullptr; }},
        {"GameLogic.CommandProcessor", [] { return GameLogic::Binder::CommandProcessor() != nullptr; }},
        {"GameLogic.DungeonInterruptSystem", [] { return GameLogic::Binder::DungeonInterruptSystem() != nullptr; }},
        {"GameLogic.ProjectileLauncher", [] { return GameLogic::Binder::ProjectileLauncher() != nullptr; }},
        {"Api.EventBus", [] { return Api::Binder::EventBus() != nullptr; }},
        {"Api.ApiConnector", [] { return Api::Binder::ApiConnector() != nullptr; }},
    };
    for (const Slot& slot : slots) EXPECT_TRUE(slot.filled()) << slot.name;

    App::AppComposition::Decompose(services);
    services = {};
    for (const Slot& slot : slots) EXPECT_FALSE(slot.filled()) << slot.name;
    EXPECT_TRUE(platform::StoragePaths::PersistentDataPath() != dir.Path() / "persistent");
}

// What the layers read through the slots is the one registration: table rows find the master
// and user data of the logic locator, requests go to the given server, the files and the
// preferences live in the given folder, and the command processor runs on the app context.
TEST_F(Composition, TheLayersReachTheComposedServices) {
    EXPECT_EQ(GameLogic::detail::RegisteredMaster(), GameLogic::Binder::Master());
    EXPECT_EQ(GameLogic::detail::RegisteredUserData(), GameLogic::Binder::UserData());
    EXPECT_EQ(App::ConfigApi::CreateUrl("User").rfind(kServer + "/", 0), 0u);

    EXPECT_EQ(platform::StoragePaths::PersistentDataPath(), dir.Path() / "persistent");
    EXPECT_EQ(platform::StoragePaths::TemporaryCachePath(), dir.Path() / "cache");
    EXPECT_EQ(platform::PreferenceStore::Default().FilePath(), dir.Path() / "prefs");
    App::ILocalFileSystem* files = App::Binder::LocalFileSystem();
    ASSERT_TRUE(files->SaveLocalMasterData("[]", "Probe"));
    EXPECT_EQ(files->GetLocalMasterDataFileFullPath("Probe").string().rfind((dir.Path() / "persistent").string(), 0),
              0u);
    EXPECT_EQ(files->LoadLocalMasterData("Probe"), "[]");

    // The unfinished-run store writes into the same persistent folder.
    GameLogic::IDungeonInterruptSystem* store = GameLogic::Binder::DungeonInterruptSystem();
    EXPECT_FALSE(store->ExistDungeonInterruptData());
    store->SaveDungeonInterruptData();
    EXPECT_TRUE(store->ExistDungeonInterruptData());
    store->DeleteDungeonInterruptData();

    // A command's wait runs on the app context: it resumes with the frames.
    EXPECT_EQ(services.app.Get(), App::Binder::AppContext());
    struct Probe final : GameLogic::ICommand {
        int steps = 0;
        engine::Routine executeRoutine() override {
            ++steps;
            co_await engine::NextFrame{};
            ++steps;
        }
    };
    auto probe = std::make_shared<Probe>();
    engine::RoutineHandle running = GameLogic::Binder::CommandProcessor()->execute(probe, 0);
    EXPECT_EQ(probe->steps, 1);
    engine.Step(kFrame);
    EXPECT_EQ(probe->steps, 2);
    EXPECT_FALSE(running.IsRunning());
}

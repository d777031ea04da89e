#include "app/composition/AppComposition.h"

#include <memory>

#include "app/config/ConfigMeta.h"
#include "app/config/FixedServerSelection.h"
#include "app/config/Layers.h"
#include "app/context/AppContext.h"
#include "app/context/Binder.h"
#include "app/context/EventBus.h"
#include "app/context/ServerTime.h"
#include "app/storage/LocalFileSystem.h"
#include "dungeon_view/Binder.h"
#include "engine/GameObject.h"
#include "gamedata/Master.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "platform/PreferenceStore.h"
#include "platform/StoragePaths.h"
#include "server/ApiContext.h"
#include "server/Binder.h"
#include "server/content/MasterDownloadSystem.h"
#include "simulation/room/RoomSceneBuilder.h"
#include "simulation/SimulationSystemFactory.h"
#include "ui/Binder.h"

namespace App {

namespace {

template <class T> T* CreatePersistent(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<T>();
}

} // namespace

ComposedServices AppComposition::Compose(const CompositionOptions& options) {
    ComposedServices composed;
    platform::StoragePaths::SetPersistentDataPath(options.folder / "persistent");
    platform::StoragePaths::SetTemporaryCachePath(options.folder / "cache");
    platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(options.folder / "prefs"));
    Layers::Initialize();

    AppContext* app = CreatePersistent<AppContext>("AppContext");
    composed.app = app;
    Binder::SetAppContext(app);
    Binder::SetEventBus(std::make_shared<EventBus>());
    if (!options.serverUrl.empty())
        Binder::SetServerSelection(
            std::make_shared<FixedServerSelection>(ServerEntry{"given", options.serverUrl, "given", ""}));
    Binder::SetServerTime(std::make_shared<ServerTime>());
    auto files = std::make_shared<LocalFileSystem>(options.folder / "persistent");
    Binder::SetLocalFileSystem(files);
    Binder::SetConfigMeta(std::make_shared<ConfigMeta>());
    GameLogic::EventBus* logicBus = CreatePersistent<GameLogic::EventBus>("EventBus");
    composed.logicBus = logicBus;
    GameLogic::Binder::SetEventBus(logicBus);
    MasterDownloadSystem* masterDownload = CreatePersistent<MasterDownloadSystem>("MasterDownloadSystem");
    composed.masterDownload = masterDownload;
    Binder::SetMasterDownloadSystem(masterDownload);

    // Table rows reach the master and user data through the logic locator alone.
    GameLogic::Binder::SetMaster(std::make_shared<GameLogic::Master>(files.get()));
    GameLogic::Binder::SetUserData(std::make_shared<GameLogic::UserData>());
    GameLogic::Binder::SetCommandProcessor(std::make_shared<GameLogic::CommandProcessor>(app));
    // Also the unfinished-run store and the projectile launcher, and the run's system factory.
    GameLogic::SimulationSystemFactory::Install();
    GameLogic::RoomSceneBuilder::RegisterAll();

    Api::ApiContext* api = CreatePersistent<Api::ApiContext>("ApiContext");
    composed.api = api;
    composed.contextsUp = app->StartRoutine(api->initialize(false));
    return composed;
}

void AppComposition::Decompose(const ComposedServices& services) {
    if (Api::ApiContext* api = services.api.Get()) api->cleanup();
    Api::Binder::ClearAll();
    PlayerView::Binder::ClearAll();
    AppPlayerView::Binder::ClearAll();
    GameLogic::Binder::ClearAll();
    Binder::ClearAll();
    platform::PreferenceStore::SetDefault(nullptr);
    platform::StoragePaths::SetPersistentDataPath({});
    platform::StoragePaths::SetTemporaryCachePath({});
}

} // namespace App

/*
 * Brings the application's services up in phases and takes them down again. The phases share state
 * through the static locators and the platform defaults, so a process holds one composition at a
 * time, and each phase relies on what the earlier ones registered. A ComposedServices value
 * travels along, gathering the scene components that the caller or a later phase needs. The layer
 * contexts are only started here: their initialization runs on over later frames as a routine of
 * the app context. Decompose cleans up the contexts first and then empties the locators.
 */
#include "app/composition/AppComposition.h"

#include <memory>

#include "app/config/BuildResources.h"
#include "app/config/ConfigMeta.h"
#include "app/config/Layers.h"
#include "app/config/ServerSelection.h"
#include "app/context/AppContext.h"
#include "app/context/Binder.h"
#include "app/context/EventBus.h"
#include "app/context/ServerTime.h"
#include "app/login/LoginSystem.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneSystem.h"
#include "app/startup/PurchaseAndAdsStandIns.h"
#include "app/storage/LocalFileSystem.h"
#include "dungeon_view/Binder.h"
#include "engine/GameObject.h"
#include "foundation/scene/EngineUtils.h"
#include "gamedata/Master.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "gameplay/DebugSystem.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "platform/PreferenceStore.h"
#include "platform/StoragePaths.h"
#include "server/ApiContext.h"
#include "server/Binder.h"
#include "server/content/AssetManager.h"
#include "server/content/MasterDownloadSystem.h"
#include "simulation/room/RoomSceneBuilder.h"
#include "simulation/SimulationSystemFactory.h"
#include "ui/Binder.h"
#include "ui/cells/IconCell.h"
#include "ui/cells/ItemCell.h"
#include "ui/menus/AppPlayerViewContext.h"
#include "ui/sound/SoundSystem.h"

namespace App {

namespace {

// A new object named after T, with no parent, kept across scene loads, with a T added.
template <class T> T* CreatePersistent(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // Marked before the component is added, so the object is already persistent when the component
    // wakes.
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<T>();
}

// Here the object and its component are made in one call, so the object can be marked persistent
// only afterwards.
template <class T> T* CreatePersistentContext() {
    T* context = EngineUtils::InstantiateSceneObjectWithComponent<T>();
    engine::GameObject::DontDestroyOnLoad(context->gameObject());
    return context;
}

} // namespace

// Has to run before the other phases, which build services on these folders and on the default
// preference store.
void AppComposition::PrepareStorage(const CompositionOptions& options) {
    platform::StoragePaths::SetPersistentDataPath(options.folder / "persistent");
    platform::StoragePaths::SetTemporaryCachePath(options.folder / "cache");
    platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(options.folder / "prefs"));
    Layers::Initialize();
    // Decompose has no step that undoes the layer, scene and template registrations, so composing
    // a second time in one process runs them again over the earlier ones.
    SceneBuilders::RegisterAll();
    if (options.menuLayer) {
        // What the menu layer's services, dialogs and lists are built from.
        AppPlayerView::AppPlayerViewContext::RegisterTemplates();
        AppPlayerView::IconCell::RegisterTemplate();
        AppPlayerView::ItemCell::RegisterTemplate();
    }
}

// Fills app, logicBus, scenes and masterDownload of the result. The api, menus and contextsUp
// members stay empty until the later phases set them.
ComposedServices AppComposition::PreMapBindings(const CompositionOptions& options) {
    ComposedServices composed;
    AppContext* app = CreatePersistent<AppContext>("AppContext");
    composed.app = app;
    // Each service is registered before the next one is created. Moving a creation up can leave a
    // component waking without a service it looks up.
    Binder::SetAppContext(app);
    Binder::SetEventBus(std::make_shared<EventBus>());
    // An earlier selection is found through the App locator, so clearing that locator between
    // registering a selection and this call would lose it.
    if (!options.serverUrl.empty())
        Binder::SetServerSelection(
            std::make_shared<ServerSelection>(ServerEntry{"given", options.serverUrl, "given", ""}));
    else if (!Binder::ServerSelection())
        Binder::SetServerSelection(std::make_shared<ServerSelection>());
    Binder::SetServerTime(std::make_shared<ServerTime>());
    // The same folder that PrepareStorage gives to StoragePaths; change both together, or files
    // written through one are not found through the other.
    Binder::SetLocalFileSystem(std::make_shared<LocalFileSystem>(options.folder / "persistent"));
    Binder::SetConfigMeta(std::make_shared<ConfigMeta>());
    Binder::SetBuildResources(std::make_shared<BuildResources>());
    // Unlike the app event bus above, this bus is a scene component, so it lives on a game object
    // and is registered by plain pointer.
    GameLogic::EventBus* logicBus = CreatePersistent<GameLogic::EventBus>("EventBus");
    composed.logicBus = logicBus;
    GameLogic::Binder::SetEventBus(logicBus);
    GameLogic::Binder::SetDebugSystem(CreatePersistent<GameLogic::DebugSystem>("DebugSystem"));
    SceneSystem* scenes = CreatePersistent<SceneSystem>("SceneSystem");
    composed.scenes = scenes;
    Binder::SetSceneSystem(scenes);
    Binder::SetAssetManager(CreatePersistent<AssetManager>("AssetManager"));
    MasterDownloadSystem* masterDownload = CreatePersistent<MasterDownloadSystem>("MasterDownloadSystem");
    composed.masterDownload = masterDownload;
    Binder::SetMasterDownloadSystem(masterDownload);
    Binder::SetSoundSystem(AppPlayerView::SoundSystem::Create());
    Binder::SetIapManager(CreatePersistent<IapManager>("IapManager"));
    Binder::SetLoginSystem(CreatePersistent<LoginSystem>("LoginSystem"));
    Binder::SetAdsSystem(CreatePersistent<AdsSystem>("AdsSystem"));
    return composed;
}

// Needs PreMapBindings to have run: the master tables read through the registered local file
// system, and the command processor is given the app context.
void AppComposition::CreateLogicServices(const ComposedServices& services) {
    // Table rows reach the master and user data through the logic locator alone.
    GameLogic::Binder::SetMaster(std::make_shared<GameLogic::Master>(Binder::LocalFileSystem()));
    GameLogic::Binder::SetUserData(std::make_shared<GameLogic::UserData>());
    GameLogic::Binder::SetCommandProcessor(std::make_shared<GameLogic::CommandProcessor>(services.app.Get()));
    // Also the unfinished-run store and the projectile launcher, and the run's system factory.
    GameLogic::SimulationSystemFactory::Install();
    GameLogic::RoomSceneBuilder::RegisterAll();
}

std::vector<engine::Ref<Context>> AppComposition::CreateLayerContexts(ComposedServices& services, bool menuLayer) {
    // Uses the user data that CreateLogicServices registered, so that phase must come first.
    if (IServerSelection* selection = Binder::ServerSelection()) selection->Initialize(GameLogic::Binder::UserData());
    std::vector<engine::Ref<Context>> contexts;
    Api::ApiContext* api = CreatePersistentContext<Api::ApiContext>();
    services.api = api;
    // Each context is recorded twice: in services, where Decompose finds it, and in this list,
    // whose order is the order of initialization. The server layer therefore comes up before the
    // menus.
    contexts.emplace_back(api);
    if (menuLayer) {
        auto* menus = CreatePersistentContext<AppPlayerView::AppPlayerViewContext>();
        services.menus = menus;
        contexts.emplace_back(menus);
    }
    return contexts;
}

// The list is taken by value because the coroutine outlives the call that starts it. With a
// reference parameter, the caller's vector would be gone by the time the routine resumes on a
// later frame.
engine::Routine AppComposition::ContextInitRoutine(std::vector<engine::Ref<Context>> contexts) {
    for (const engine::Ref<Context>& slot : contexts) {
        // Looked up only when its turn comes, since earlier contexts may have taken many frames;
        // one that has gone by then is skipped and the rest still come up.
        Context* context = slot.Get();
        if (!context) continue;
        context->gameObject()->SetActive(true);
        engine::Routine up = context->initialize(true);
        // Waits for the whole initialization, so the next context can use what this one has set
        // up.
        co_await up;
    }
}

// Returns while the contexts are still coming up. The caller has to keep driving frames until
// contextsUp ends before it uses what they provide.
ComposedServices AppComposition::Compose(const CompositionOptions& options) {
    PrepareStorage(options);
    ComposedServices composed = PreMapBindings(options);
    CreateLogicServices(composed);
    std::vector<engine::Ref<Context>> contexts = CreateLayerContexts(composed, options.menuLayer);
    composed.contextsUp = composed.app->StartRoutine(ContextInitRoutine(std::move(contexts)));
    return composed;
}

// Also works with an empty ComposedServices: the contexts are then taken from the locators, and a
// context found in neither place is skipped.
void AppComposition::Decompose(const ComposedServices& services) {
    // The contexts as made, else as registered (a start-up's boot object may be gone).
    Api::ApiContext* api = services.api.Get() ? services.api.Get() : Api::Binder::ApiContext();
    if (api) api->cleanup();
    AppPlayerView::AppPlayerViewContext* menus =
        services.menus.Get() ? services.menus.Get() : AppPlayerView::Binder::AppPlayerViewContext();
    if (menus) menus->cleanup();
    // The locators are emptied only after both cleanups, because the lookups above read two of
    // them and a context being cleaned up can still reach its services.
    Api::Binder::ClearAll();
    PlayerView::Binder::ClearAll();
    AppPlayerView::Binder::ClearAll();
    GameLogic::Binder::ClearAll();
    Binder::ClearAll();
    // Undoes the storage part of PrepareStorage, last of all, so the store and the paths remain in
    // place while the services are let go.
    platform::PreferenceStore::SetDefault(nullptr);
    platform::StoragePaths::SetPersistentDataPath({});
    platform::StoragePaths::SetTemporaryCachePath({});
}

} // namespace App

#pragma once
#include <memory>

#include "app/config/ConfigApp.h"
#include "app/config/IServerSelection.h"
#include "app/context/IServerTime.h"
#include "app/context/ServiceSlot.h"
#include "app/storage/ILocalFileSystem.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

// Services of other layers are held through their interfaces, declared here and defined by
// their owners (header-only, so any layer may include them).
namespace App {
class AppContext;
class BuildResources;
class ConfigMeta;
class IEventBus;
class ISceneSystem;
class IAssetManager;
class IMasterDownloadSystem;
class ILoginSystem;
} // namespace App

namespace AppPlayerView {
class ISoundSystem;
class IAdsSystem;
class IIapManager;
} // namespace AppPlayerView

namespace App {

// The application frame's service locator. Each slot holds what its owner registered, from
// registration until the owner clears it; a slot that holds a scene component reads as empty
// once the component is destroyed. Plain services are held shared; components are watched.
class Binder {
public:
    static App::AppContext* AppContext() { return s_appContext.Get(); }
    template <class T> static void SetAppContext(T&& v) { s_appContext.Set(std::forward<T>(v)); }

    static App::IEventBus* EventBus() { return s_eventBus.Get(); }
    template <class T> static void SetEventBus(T&& v) { s_eventBus.Set(std::forward<T>(v)); }

    static App::ConfigMeta* ConfigMeta() { return s_configMeta.Get(); }
    template <class T> static void SetConfigMeta(T&& v) { s_configMeta.Set(std::forward<T>(v)); }

    static App::ISceneSystem* SceneSystem() { return s_sceneSystem.Get(); }
    template <class T> static void SetSceneSystem(T&& v) { s_sceneSystem.Set(std::forward<T>(v)); }

    static App::IAssetManager* AssetManager() { return s_assetManager.Get(); }
    template <class T> static void SetAssetManager(T&& v) { s_assetManager.Set(std::forward<T>(v)); }

    static App::IMasterDownloadSystem* MasterDownloadSystem() { return s_masterDownloadSystem.Get(); }
    template <class T> static void SetMasterDownloadSystem(T&& v) { s_masterDownloadSystem.Set(std::forward<T>(v)); }

    static App::ILocalFileSystem* LocalFileSystem() { return s_localFileSystem.Get(); }
    template <class T> static void SetLocalFileSystem(T&& v) { s_localFileSystem.Set(std::forward<T>(v)); }

    static App::ILoginSystem* LoginSystem() { return s_loginSystem.Get(); }
    template <class T> static void SetLoginSystem(T&& v) { s_loginSystem.Set(std::forward<T>(v)); }

    static App::IServerTime* ServerTime() { return s_serverTime.Get(); }
    template <class T> static void SetServerTime(T&& v) { s_serverTime.Set(std::forward<T>(v)); }

    static App::IServerSelection* ServerSelection() { return s_serverSelection.Get(); }
    template <class T> static void SetServerSelection(T&& v) { s_serverSelection.Set(std::forward<T>(v)); }

    static AppPlayerView::ISoundSystem* SoundSystem() { return s_soundSystem.Get(); }
    template <class T> static void SetSoundSystem(T&& v) { s_soundSystem.Set(std::forward<T>(v)); }

    static AppPlayerView::IAdsSystem* AdsSystem() { return s_adsSystem.Get(); }
    template <class T> static void SetAdsSystem(T&& v) { s_adsSystem.Set(std::forward<T>(v)); }

    static AppPlayerView::IIapManager* IapManager() { return s_iapManager.Get(); }
    template <class T> static void SetIapManager(T&& v) { s_iapManager.Set(std::forward<T>(v)); }

    static App::BuildResources* BuildResources() { return s_buildResources.Get(); }
    template <class T> static void SetBuildResources(T&& v) { s_buildResources.Set(std::forward<T>(v)); }

    // Computed: every read builds a fresh default content and returns its loot tables, so
    // two reads give two different, equal sets of tables.
    template <class TLootTable = GameLogic::LootTable> static BasicConfigLootTables<TLootTable> ConfigLootTables() {
        return ConfigApp::LoadDefaultMasterRemoteContent<TLootTable>().ConfigGameContent.ConfigLootTables;
    }

    // The run roots, set by the dungeon context at run start and cleared at run end.
    static engine::Transform* PersistentObjectRootTm() { return s_persistentObjectRootTm.Get(); }
    static void SetPersistentObjectRootTm(engine::Transform* tm) {
        s_persistentObjectRootTm = engine::Ref<engine::Transform>(tm);
    }
    static engine::Transform* DynamicObjectRootTm() { return s_dynamicObjectRootTm.Get(); }
    static void SetDynamicObjectRootTm(engine::Transform* tm) {
        s_dynamicObjectRootTm = engine::Ref<engine::Transform>(tm);
    }

    // Empties every slot (tests, and a restart of the app).
    static void ClearAll() {
        s_appContext.Clear();
        s_eventBus.Clear();
        s_configMeta.Clear();
        s_sceneSystem.Clear();
        s_assetManager.Clear();
        s_masterDownloadSystem.Clear();
        s_localFileSystem.Clear();
        s_loginSystem.Clear();
        s_serverTime.Clear();
        s_serverSelection.Clear();
        s_soundSystem.Clear();
        s_adsSystem.Clear();
        s_iapManager.Clear();
        s_buildResources.Clear();
        s_persistentObjectRootTm.Reset();
        s_dynamicObjectRootTm.Reset();
    }

private:
    static inline ServiceSlot<App::AppContext> s_appContext;
    static inline ServiceSlot<App::IEventBus> s_eventBus;
    static inline ServiceSlot<App::ConfigMeta> s_configMeta;
    static inline ServiceSlot<App::ISceneSystem> s_sceneSystem;
    static inline ServiceSlot<App::IAssetManager> s_assetManager;
    static inline ServiceSlot<App::IMasterDownloadSystem> s_masterDownloadSystem;
    static inline ServiceSlot<App::ILocalFileSystem> s_localFileSystem;
    static inline ServiceSlot<App::ILoginSystem> s_loginSystem;
    static inline ServiceSlot<App::IServerTime> s_serverTime;
    static inline ServiceSlot<App::IServerSelection> s_serverSelection;
    static inline ServiceSlot<AppPlayerView::ISoundSystem> s_soundSystem;
    static inline ServiceSlot<AppPlayerView::IAdsSystem> s_adsSystem;
    static inline ServiceSlot<AppPlayerView::IIapManager> s_iapManager;
    static inline ServiceSlot<App::BuildResources> s_buildResources;
    static inline engine::Ref<engine::Transform> s_persistentObjectRootTm;
    static inline engine::Ref<engine::Transform> s_dynamicObjectRootTm;
};

} // namespace App

#pragma once
#include "app/context/MulticastEvent.h"

namespace GameLogic {
class Player;
}

namespace App {

class IScene;

// The application event bus (App::Binder::EventBus): for each event its handler field (subscribe
// and unsubscribe through it) and its raise operation, which calls every subscribed handler at
// once in subscription order and does nothing without subscribers.
class IEventBus {
public:
    using Event = MulticastEvent<>;
    // The scene being left (may be null) and the scene being loaded.
    using SceneEvent = MulticastEvent<IScene*, IScene*>;

    virtual ~IEventBus() = default;

    virtual MulticastEvent<GameLogic::Player*>& OnPlayerAuthenticatedToBackend() = 0;
    void PlayerAuthenticatedToBackend(GameLogic::Player* player) { OnPlayerAuthenticatedToBackend().Invoke(player); }
    virtual Event& OnApplicationQuitRequested() = 0;
    void ApplicationQuitRequested() { OnApplicationQuitRequested().Invoke(); }
    virtual SceneEvent& OnBeforeLoadScene() = 0;
    void BeforeLoadScene(IScene* from, IScene* to) { OnBeforeLoadScene().Invoke(from, to); }
    virtual SceneEvent& OnMidpointLoadScene() = 0;
    void MidpointLoadScene(IScene* from, IScene* to) { OnMidpointLoadScene().Invoke(from, to); }
    virtual SceneEvent& OnAfterLoadScene() = 0;
    void AfterLoadScene(IScene* from, IScene* to) { OnAfterLoadScene().Invoke(from, to); }
    virtual Event& OnMasterDataDownloadStart() = 0;
    void MasterDataDownloadStart() { OnMasterDataDownloadStart().Invoke(); }
    virtual Event& OnMasterDataDownloadEnd() = 0;
    void MasterDataDownloadEnd() { OnMasterDataDownloadEnd().Invoke(); }
    virtual Event& OnAssetBundleDownloadStart() = 0;
    void AssetBundleDownloadStart() { OnAssetBundleDownloadStart().Invoke(); }
    virtual Event& OnAssetBundleDownloadContinue() = 0;
    void AssetBundleDownloadContinue() { OnAssetBundleDownloadContinue().Invoke(); }
    virtual Event& OnAssetBundleDownloadEnd() = 0;
    void AssetBundleDownloadEnd() { OnAssetBundleDownloadEnd().Invoke(); }
};

} // namespace App

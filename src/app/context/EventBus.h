/*
 * Stores a handler list for every application event and hands it out by reference. The raise
 * operations inherited from IEventBus fetch their list through these same virtual getters, so
 * subscribers and raisers meet on one object. The references stay valid as long as the bus does.
 */
#pragma once
#include "app/context/IEventBus.h"

namespace App {

// The application event bus, a plain object created at start-up.
class EventBus final : public IEventBus {
public:
    MulticastEvent<GameLogic::Player*>& OnPlayerAuthenticatedToBackend() override {
        return m_playerAuthenticatedToBackend;
    }
    Event& OnApplicationQuitRequested() override { return m_applicationQuitRequested; }
    SceneEvent& OnBeforeLoadScene() override { return m_beforeLoadScene; }
    SceneEvent& OnMidpointLoadScene() override { return m_midpointLoadScene; }
    SceneEvent& OnAfterLoadScene() override { return m_afterLoadScene; }
    Event& OnMasterDataDownloadStart() override { return m_masterDataDownloadStart; }
    Event& OnMasterDataDownloadEnd() override { return m_masterDataDownloadEnd; }
    Event& OnAssetBundleDownloadStart() override { return m_assetBundleDownloadStart; }
    Event& OnAssetBundleDownloadContinue() override { return m_assetBundleDownloadContinue; }
    Event& OnAssetBundleDownloadEnd() override { return m_assetBundleDownloadEnd; }

private:
    // Ids are numbered per list: the first subscription to any event gets 1, so an id must go back
    // to the event that issued it.
    MulticastEvent<GameLogic::Player*> m_playerAuthenticatedToBackend;
    Event m_applicationQuitRequested;
    SceneEvent m_beforeLoadScene;
    SceneEvent m_midpointLoadScene;
    SceneEvent m_afterLoadScene;
    Event m_masterDataDownloadStart;
    Event m_masterDataDownloadEnd;
    Event m_assetBundleDownloadStart;
    Event m_assetBundleDownloadContinue;
    Event m_assetBundleDownloadEnd;
};

} // namespace App

#pragma once
#include "engine/Component.h"
#include "ui/IAdsSystem.h"
#include "ui/IIapManager.h"

// Stand-ins for the purchase and rewarded-video services until the commerce screens bring
// their own, under the class names that replace them; they keep the start-up order and the
// locator complete.
namespace App {

// The store is never connected; Initialize only counts the home screen's calls.
class IapManager final : public engine::Component, public AppPlayerView::IIapManager {
public:
    void Initialize() override { ++m_initializeCalls; }
    int InitializeCalls() const { return m_initializeCalls; }

private:
    int m_initializeCalls = 0;
};

// No rewarded videos: a run has no ad box.
class AdsSystem final : public engine::Component, public AppPlayerView::IAdsSystem {
public:
    AppPlayerView::IDungeonAdsController* DungeonAdsController() override { return nullptr; }
};

} // namespace App

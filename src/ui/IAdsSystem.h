#pragma once
#include "ui/IDungeonAdsController.h"

namespace AppPlayerView {

// The rewarded-video service (App::Binder::AdsSystem).
class IAdsSystem {
public:
    virtual ~IAdsSystem() = default;
    // The controller of the run in progress; null outside a dungeon.
    virtual IDungeonAdsController* DungeonAdsController() = 0;
};

} // namespace AppPlayerView

#pragma once

namespace AppPlayerView {

// The in-dungeon rewarded-video controller: the timer that lets an ad box drop.
class IDungeonAdsController {
public:
    virtual ~IDungeonAdsController() = default;
    // Starts the ad box timer from 0.
    virtual void EnableAdsDrop() = 0;
    // Stops the ad box timer and zeroes it.
    virtual void DisableAdsDrop() = 0;
};

} // namespace AppPlayerView

#pragma once
#include "gameplay/systems/ITimePause.h"

namespace AppPlayerView {

// The in-dungeon rewarded-video controller: the timer that lets an ad box drop. It pauses the
// world while a video shows.
class IDungeonAdsController : public GameLogic::ITimePause {
public:
    // Starts the ad box timer from 0.
    virtual void EnableAdsDrop() = 0;
    // Stops the ad box timer and zeroes it.
    virtual void DisableAdsDrop() = 0;
    // The HUD's ad box was tapped while the HUD takes taps (the box then hides itself).
    virtual void OnAdBoxOpen() {}
    // The kills credited by the dungeon's advertisement reward (10 from the start).
    virtual int KillCountForNotWatchingReward() const { return 10; }
    bool IsPause() const override { return false; }
};

} // namespace AppPlayerView

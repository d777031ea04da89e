#pragma once

namespace GameLogic {

// The run's super frenzy: while it is active the frenzy system carries the floor from the start
// floor towards the target floor by kill progress, without floor starts.
struct SuperFrenzyData {
    bool Active = false;
    int StartFloor = 0;
    int TargetFloor = 0;
};

} // namespace GameLogic

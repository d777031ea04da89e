#pragma once

namespace GameLogic {

// A counted series of rare-enemy appearances; every rare enemy the spawning summons takes a
// charge (never below 0).
struct RareEnemyTrainData {
    bool Active = false;
    int ChargesRemaining = 0;
    int ChargesTotal = 0;
    // Active with no charge left.
    bool IsEnded() const { return Active && ChargesRemaining <= 0; }
};

} // namespace GameLogic

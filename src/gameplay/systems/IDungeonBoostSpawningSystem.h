#pragma once

namespace GameLogic {

// Places the run's boost boxes.
class IDungeonBoostSpawningSystem {
public:
    virtual ~IDungeonBoostSpawningSystem() = default;
};

} // namespace GameLogic

#pragma once

namespace GameLogic {

// Runs the buffs of the run's characters.
class IBuffSystem {
public:
    virtual ~IBuffSystem() = default;
};

} // namespace GameLogic

#pragma once

namespace GameLogic {

// Keeps the navigation graph's occupancy tags.
class IPathfindingSystem {
public:
    virtual ~IPathfindingSystem() = default;
};

} // namespace GameLogic

#pragma once
#include <cstdint>

namespace GameLogic {

// Keeps the navigation graph's occupancy tags: each physics step the nodes under the room's
// characters carry the tags below, so that path requesters whose tag set lacks one route around
// those nodes. It has no operations; the tag numbers are what others need of it.
class IPathfindingSystem {
public:
    static constexpr uint32_t TAG_FREE = 0;
    static constexpr uint32_t TAG_ENEMY = 29;
    static constexpr uint32_t TAG_PLAYER = 30;

    virtual ~IPathfindingSystem() = default;
};

} // namespace GameLogic

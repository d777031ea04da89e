#pragma once

namespace GameLogic {

// Queues and runs character teleports.
class ITeleportSystem {
public:
    virtual ~ITeleportSystem() = default;
};

} // namespace GameLogic

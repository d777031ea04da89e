#pragma once

namespace GameLogic {

// Places the room's decorations.
class IDecoSpawningSystem {
public:
    virtual ~IDecoSpawningSystem() = default;
};

} // namespace GameLogic

#pragma once

namespace GameLogic {

class IRoom;

// Places the room's decorations.
class IDecoSpawningSystem {
public:
    virtual ~IDecoSpawningSystem() = default;
    // Loads the decorations of every island of the room not loaded yet.
    virtual void loadAllDecos(IRoom* room) = 0;
    virtual void unloadAllDecos(IRoom* room) = 0;
};

} // namespace GameLogic

#pragma once

namespace GameLogic {

// A boost box of the room as the logic layer sees it.
class IDungeonBoost {
public:
    virtual ~IDungeonBoost() = default;
    // From the box's properties: a box that goes once it has been opened.
    virtual bool DoDestroyOnActivation() const = 0;
    // Announces the box's end (DungeonBoostPreDestroy), takes it out of the room and returns it
    // to its pool.
    virtual void destroy() = 0;
};

} // namespace GameLogic

#pragma once

namespace GameLogic {
class IDungeonBoost;
}

namespace PlayerView {

// The view of the room's characters and boost boxes, as the logic asks it.
class IRoomView {
public:
    virtual ~IRoomView() = default;
    // Whether any part of the box's view is visible to a camera.
    virtual bool isDungeonBoostOnscreen(const GameLogic::IDungeonBoost& boost) const = 0;
};

} // namespace PlayerView

#pragma once

namespace PlayerView {

// The floor ribbon shown during a super frenzy; it scrolls toward the floor it is given.
class ISuperFrenzyFloorProgressionRibbon {
public:
    virtual ~ISuperFrenzyFloorProgressionRibbon() = default;
    // The floor to scroll to; instant also jumps the shown floor there and refills the icons.
    virtual void SetFloor(int floor, bool instant) = 0;
};

} // namespace PlayerView

#pragma once

namespace PlayerView {

// The HUD's floor ribbon: the previous, current and next floor.
class IFloorProgressionRibbon {
public:
    virtual ~IFloorProgressionRibbon() = default;
    virtual void Initialize(int floor) = 0;
};

} // namespace PlayerView

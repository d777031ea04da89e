#pragma once

namespace PlayerView {

// What the run's ad controller does when the player opens the ad box. The ads stand-in and,
// later, the ad controller implement it beside the controller's interface, which has no such
// entry yet.
class IAdBoxOpener {
public:
    virtual ~IAdBoxOpener() = default;
    virtual void OnAdBoxOpen() = 0;
};

} // namespace PlayerView

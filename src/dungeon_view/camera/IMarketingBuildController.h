#pragma once

namespace PlayerView {

// What the dungeon camera reads of the keyboard controller of builds that are not production
// builds (Binder::MarketingBuildController): the zoom and turn the person filming has keyed in.
class IMarketingBuildController {
public:
    virtual ~IMarketingBuildController() = default;
    // How far the camera point has been moved toward the hero.
    virtual float CameraZooming() const = 0;
    // The camera's turn about the hero, in degrees.
    virtual float CameraRotation() const = 0;
};

} // namespace PlayerView

#pragma once
#include "dungeon_view/camera/IMarketingBuildController.h"
#include "engine/Component.h"

namespace PlayerView {

// The keyboard controller of builds that are not production builds, for filming and testing
// runs: free camera zoom and turn (read by the camera), self-damage, quick menu toggles. It
// registers itself in the view's locator when made (the view context makes it only outside
// production builds).
class MarketingBuildController final : public engine::Component, public IMarketingBuildController {
public:
    float CameraZooming() const override { return m_cameraZooming; }
    float CameraRotation() const override { return m_cameraRotation; }
    // The hero deals 100 melee damage to itself.
    static void DamageToPlayer();

protected:
    void Awake() override;
    void Update() override;

private:
    float m_cameraZooming = 0;
    float m_cameraRotation = 0;
};

} // namespace PlayerView

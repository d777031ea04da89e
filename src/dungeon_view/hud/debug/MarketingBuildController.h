#pragma once
#include "engine/Component.h"

namespace PlayerView {

// The keyboard controller of builds that are not production builds, for filming and testing
// runs: free camera zoom and turn (read by the camera), self-damage, quick menu toggles.
class MarketingBuildController final : public engine::Component {
public:
    float CameraZooming() const { return m_cameraZooming; }
    float CameraRotation() const { return m_cameraRotation; }
    // The hero deals 100 melee damage to itself.
    static void DamageToPlayer();

protected:
    void Update() override;

private:
    float m_cameraZooming = 0;
    float m_cameraRotation = 0;
};

} // namespace PlayerView

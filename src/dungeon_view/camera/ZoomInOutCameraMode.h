/*
 * Keeps a smoothed velocity and a stored pull distance between updates, so the camera draws away
 * from a running hero and returns gradually.
 */
#pragma once
#include "dungeon_view/camera/CameraModeBase.h"

namespace PlayerView {

class ZoomInOutCameraMode final : public CameraModeBase {
public:
    CameraMode Mode() const override { return CameraMode::ZoomInOut; }
    void setTarget(GameLogic::ICharacterInstance* target) override;
    void update(float dt) override;
    float CumulativeMovement() const { return m_cumulativeMovement; }

private:
    engine::Vector3 m_velocityMovingAverage;
    float m_cumulativeMovement = 0;
};

} // namespace PlayerView

/*
 * Declares the mode that leads its target, keeping a smoothed facing as state between updates.
 */
#pragma once
#include "dungeon_view/camera/CameraModeBase.h"

namespace PlayerView {

class PredictiveCameraMode final : public CameraModeBase {
public:
    CameraMode Mode() const override { return CameraMode::Predictive; }
    void update(float dt) override;

private:
    engine::Vector3 m_facingMovingAverage;
};

} // namespace PlayerView

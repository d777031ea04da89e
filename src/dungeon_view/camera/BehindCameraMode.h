#pragma once
#include "dungeon_view/camera/CameraModeBase.h"

namespace PlayerView {

// Its facing average is never updated, so the camera sits straight above the hero.
class BehindCameraMode final : public CameraModeBase {
public:
    CameraMode Mode() const override { return CameraMode::Behind; }
    void update(float dt) override;

private:
    engine::Vector3 m_facingMovingAverage;
};

} // namespace PlayerView

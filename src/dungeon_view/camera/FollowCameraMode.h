/*
 * Declares the mode that trails its target at an eased distance, with switches for facing and
 * sight checks.
 */
#pragma once
#include "dungeon_view/camera/CameraModeBase.h"

namespace PlayerView {

class FollowCameraMode final : public CameraModeBase {
public:
    float FollowSpeed = 2;
    bool LookAtEnabled = true;
    bool ViewingPointCheckEnabled = true;
    CameraMode Mode() const override { return CameraMode::Follow; }
    void setTarget(GameLogic::ICharacterInstance* target) override;
    void update(float dt) override;

private:
    bool viewingPosCheck(engine::Vector3 point, engine::Vector3 bodyPosition);
    float m_relCameraPosMag = 0;
    // Survives between frames, so a fully blocked view falls back on it.
    engine::Vector3 m_newPos;
};

} // namespace PlayerView

/*
 * Follows the target character's current enemy, keeping no state of its own between updates.
 */
#pragma once
#include "dungeon_view/camera/CameraModeBase.h"

namespace PlayerView {

class TargetEnemyCameraMode final : public CameraModeBase {
public:
    CameraMode Mode() const override { return CameraMode::TargetEnemy; }
    void update(float dt) override;
};

} // namespace PlayerView

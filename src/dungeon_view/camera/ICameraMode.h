#pragma once
#include "dungeon_view/camera/CameraMode.h"

namespace GameLogic {
class ICharacterInstance;
}

namespace PlayerView {

class RoomCamera;

// The rule by which the room camera follows its target character.
class ICameraMode {
public:
    virtual ~ICameraMode() = default;
    virtual CameraMode Mode() const = 0;
    virtual void update(float dt) = 0;
    virtual void initialize(RoomCamera* roomCamera) = 0;
    virtual void setTarget(GameLogic::ICharacterInstance* target) = 0;
    virtual GameLogic::ICharacterInstance* getTarget() const = 0;
};

} // namespace PlayerView

#pragma once
#include "dungeon_view/camera/ICameraMode.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "gameplay/events/Events.h"

namespace PlayerView {

// The part every mode shares: a component on the camera object with its target.
class CameraModeBase : public engine::Component, public ICameraMode {
public:
    // When true the mode also moves the camera itself after all frame updates; the room camera
    // turns it off for the modes it makes.
    bool AutomaticUpdate = true;
    engine::Transform* Tm() const { return transform(); }
    GameLogic::ICharacterInstance* TargetCharacter = nullptr;
    PlayerView::RoomCamera* RoomCamera = nullptr;

    void initialize(PlayerView::RoomCamera* roomCamera) override { RoomCamera = roomCamera; }
    void setTarget(GameLogic::ICharacterInstance* target) override { TargetCharacter = target; }
    GameLogic::ICharacterInstance* getTarget() const override { return TargetCharacter; }

protected:
    void LateUpdate() override;
    // The target's body position; false when the frame leaves the camera alone (no target, no
    // body, or the body's capsule is off, as while the character is dead).
    bool TargetBody(engine::Vector3& bodyPosition) const;
    engine::Vector3 Offset() const;
};

} // namespace PlayerView

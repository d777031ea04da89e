#pragma once
#include <functional>

#include "dungeon_view/camera/ICameraMode.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "gameplay/events/Events.h"

namespace PlayerView {

class CharacterView;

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
    engine::Vector3 m_newPos;
};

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

class TargetEnemyCameraMode final : public CameraModeBase {
public:
    CameraMode Mode() const override { return CameraMode::TargetEnemy; }
    void update(float dt) override;
};

// Its facing average is never updated, so the camera sits straight above the hero.
class BehindCameraMode final : public CameraModeBase {
public:
    CameraMode Mode() const override { return CameraMode::Behind; }
    void update(float dt) override;

private:
    engine::Vector3 m_facingMovingAverage;
};

class PredictiveCameraMode final : public CameraModeBase {
public:
    CameraMode Mode() const override { return CameraMode::Predictive; }
    void update(float dt) override;

private:
    engine::Vector3 m_facingMovingAverage;
};

// The dungeon camera: hangs at the floor's offset, breathes its field of view with the hero's
// speed, and during super frenzy circles the hero.
class Ultimate1CameraMode final : public CameraModeBase {
public:
    CameraMode Mode() const override { return CameraMode::Ultimate1; }
    void initialize(PlayerView::RoomCamera* roomCamera) override;
    void setTarget(GameLogic::ICharacterInstance* target) override;
    void update(float dt) override;
    float Rotation() const { return m_rotation; }
    float RotationDirection() const { return m_superFrenzyRotationDirection; }
    float RotationSpeedFactor() const { return m_superFrenzyRotationSpeedFactor; }
    // Whether a critical transition of the dungeon flow runs; none until the flow is built.
    static void SetCriticalTransitionQuery(std::function<bool()> query) { s_inCriticalTransition = std::move(query); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCharacterHordeSpawned(const GameLogic::IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy);

    static inline std::function<bool()> s_inCriticalTransition;
    engine::Ref<CharacterView> m_targetCharacterView;
    engine::Vector3 m_velocityMovingAverage;
    float m_rotation = 0;
    float m_superFrenzyRotationDirection = 1;
    float m_superFrenzyRotationSpeed = 0;
    float m_superFrenzyRotationSpeedFactor = 1;
    float m_superFrenzyRotationSpeedTarget = 0;
};

} // namespace PlayerView

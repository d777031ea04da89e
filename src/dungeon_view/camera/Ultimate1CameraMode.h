#pragma once
#include <functional>

#include "dungeon_view/camera/CameraModeBase.h"

namespace PlayerView {

class CharacterView;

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
    // Builds that are not production builds: logs the marketing controller's two inputs.
    void PrintZoom() const;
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

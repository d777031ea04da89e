#pragma once
#include "engine/Component.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "gameplay/systems/IRecoveryMedicineSystem.h"
#include "gameplay/records/RunTypes.h"

namespace GameLogic {

// The recovery medicine: one item drunk on request when the hero can use it, then a cooldown of
// the length the HUD gives, counted in the fixed steps of ACTION and ended at every gameplay
// start. The cooldown only tells the HUD and the automatic medicine when to wait.
class RecoveryMedicineSystem final : public engine::Component, public IRecoveryMedicineSystem {
public:
    RecoveryMedicineSystem();
    ~RecoveryMedicineSystem() override;

    void InitCoolTime(float seconds) override { m_coolTime = seconds; }
    void EndCooldownTimer() override;
    void ActivateRecovery() override;
    float GetCooldownNormalizedProgress() const override { return m_cooldownTimer.normalizedProgress(); }
    float GetCooldownTimeRemaining() const override { return m_cooldownTimer.timeRemaining(); }

    float CoolTime() const { return m_coolTime; }
    bool CooldownRunning() const { return !m_cooldownTimer.Idle(); }

    void OnGameplayStarted(IActiveDungeon* activeDungeon);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    ManualTimer m_cooldownTimer;
    float m_coolTime = 1;
};

} // namespace GameLogic

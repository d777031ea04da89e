#pragma once

namespace GameLogic {

// The recovery medicine and its cooldown.
class IRecoveryMedicineSystem {
public:
    virtual ~IRecoveryMedicineSystem() = default;
    virtual void InitCoolTime(float seconds) = 0;
    virtual void EndCooldownTimer() = 0;
    virtual void ActivateRecovery() = 0;
    virtual float GetCooldownNormalizedProgress() const = 0;
    virtual float GetCooldownTimeRemaining() const = 0;
};

} // namespace GameLogic

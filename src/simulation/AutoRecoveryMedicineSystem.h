#pragma once
#include <string_view>

#include "app/storage/PreferenceKeys.h"
#include "engine/Component.h"

namespace GameLogic {

// Drinks a recovery medicine by itself once the hero's hit points fall to the limit the player
// stored, whenever the medicine is not cooling down. The settings are read from the encrypted
// preferences at every use and written there at once.
class AutoRecoveryMedicineSystem final : public engine::Component {
public:
    static constexpr std::string_view AUTO_RECOVERY_MEDICINE_LIMIT_RATE_KEY = Qv::PreferenceKeys::AutoRecoveryMedicineLimitRate;
    static constexpr std::string_view AUTO_RECOVERY_MEDICINE_FLAG_KEY = Qv::PreferenceKeys::AutoRecoveryMedicineFlag;

    AutoRecoveryMedicineSystem();
    ~AutoRecoveryMedicineSystem() override;

    bool GetAutoRecoveryFlag() const;
    float GetAutoRecoveryRate() const;
    void SaveAutoRecoveryFlag(bool flag);
    void SaveAutoRecoveryRate(float rate);

    bool IsCoolTime() const { return m_isCoolTime; }

    void OnRecoveryMedicineStarted();
    void OnRecoveryMedicineCooldownEnded();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Nothing is drunk before the first gameplay start of the run has ended the cooldown.
    bool m_isCoolTime = true;
};

} // namespace GameLogic

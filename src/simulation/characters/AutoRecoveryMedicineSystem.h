#pragma once
#include <string>
#include <string_view>

#include "app/storage/PreferenceKeys.h"
#include "engine/Component.h"

namespace GameLogic {

// Drinks a recovery medicine by itself once the hero's hit points fall to the limit the player
// stored, whenever the medicine is not cooling down. The settings are read from the encrypted
// preferences at every use (decoded again only when their stored text changed) and written
// there at once.
class AutoRecoveryMedicineSystem final : public engine::Component {
public:
    static constexpr std::string_view AUTO_RECOVERY_MEDICINE_LIMIT_RATE_KEY =
        Qv::PreferenceKeys::AutoRecoveryMedicineLimitRate;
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
    // A setting as last decoded, kept while its stored (encrypted) text stays the same: the
    // system asks at every frame, and comparing the text is much cheaper than decrypting it.
    template <class T> struct KeptSetting {
        std::string storedName; // the key as the store holds it
        bool read = false;
        bool stored = false;
        std::string text;
        T value{};
    };
    template <class T, class Decode> static T Kept(KeptSetting<T>& kept, std::string_view key, Decode decode);

    // Nothing is drunk before the first gameplay start of the run has ended the cooldown.
    bool m_isCoolTime = true;
    mutable KeptSetting<bool> m_flag;
    mutable KeptSetting<float> m_rate;
};

} // namespace GameLogic

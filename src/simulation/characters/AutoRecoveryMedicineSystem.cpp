/*
 * Watches the active hero's health each frame and asks the recovery medicine system for a drink
 * once it is at or below the stored limit. Two bus events steer the cooldown flag: a started
 * medicine closes the check in Update, an ended cooldown opens it again. Both settings pass
 * through Kept, which compares the stored text with the one seen last and decodes only on a
 * difference.
 */
#include "simulation/characters/AutoRecoveryMedicineSystem.h"

#include "app/storage/EncryptedPreferences.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/systems/IRecoveryMedicineSystem.h"
#include "gameplay/events/IEventBus.h"
#include "platform/PreferenceStore.h"

namespace GameLogic {

using Qv::EncryptedPreferences;
using Qv::PreferenceKeys;

AutoRecoveryMedicineSystem::AutoRecoveryMedicineSystem() = default;
AutoRecoveryMedicineSystem::~AutoRecoveryMedicineSystem() = default;

template <class T, class Decode>
T AutoRecoveryMedicineSystem::Kept(KeptSetting<T>& kept, std::string_view key, Decode decode) {
    // Whoever wrote it (this system, another screen, a test, a store swapped in), the stored
    // text tells whether the kept value still holds.
    if (kept.storedName.empty()) kept.storedName = EncryptedPreferences::StoredName(key);
    const std::string* text = platform::PreferenceStore::Default().Find(kept.storedName);
    // The kept value holds only if the key was present then and now with equal text, or absent
    // both times. A default kept for an absent key is therefore dropped as soon as a first save
    // makes the text appear.
    if (kept.read && kept.stored == (text != nullptr) && (!text || *text == kept.text)) return kept.value;
    kept.value = decode();
    kept.read = true;
    kept.stored = text != nullptr;
    kept.text = text ? *text : std::string();
    return kept.value;
}

bool AutoRecoveryMedicineSystem::GetAutoRecoveryFlag() const {
    return Kept(m_flag, AUTO_RECOVERY_MEDICINE_FLAG_KEY, [] {
        return EncryptedPreferences::GetBool(AUTO_RECOVERY_MEDICINE_FLAG_KEY,
                                             PreferenceKeys::AutoRecoveryMedicineFlagDefault);
    });
}

float AutoRecoveryMedicineSystem::GetAutoRecoveryRate() const {
    return Kept(m_rate, AUTO_RECOVERY_MEDICINE_LIMIT_RATE_KEY, [] {
        return EncryptedPreferences::GetFloat(AUTO_RECOVERY_MEDICINE_LIMIT_RATE_KEY,
                                              PreferenceKeys::AutoRecoveryMedicineLimitRateDefault);
    });
}

// The kept copy is not touched here; the next read notices the changed text and decodes it.
void AutoRecoveryMedicineSystem::SaveAutoRecoveryFlag(bool flag) {
    EncryptedPreferences::SetBool(AUTO_RECOVERY_MEDICINE_FLAG_KEY, flag);
}

// The rate is stored as given, without clamping; Update ignores values outside the open range from
// 0 to 1.
void AutoRecoveryMedicineSystem::SaveAutoRecoveryRate(float rate) {
    EncryptedPreferences::SetFloat(AUTO_RECOVERY_MEDICINE_LIMIT_RATE_KEY, rate);
}

void AutoRecoveryMedicineSystem::Update() {
    const GameState* state = Binder::GameState();
    if (!state || !state->Player || m_isCoolTime) return;
    const ICharacterInstance* hero = state->Player->ActiveCharacter();
    if (!hero) return;
    const double health = hero->CurrentHp() / hero->CurrentHpMax();
    // Only a hero below full health can be at or below a limit under 1: at full health, as
    // most frames are, the settings are not read.
    if (!(health < 1) || !GetAutoRecoveryFlag()) return;
    const float limit = GetAutoRecoveryRate();
    // A limit of 0 or 1 (or beyond, or unreadable) means the player switched it off.
    if (!(limit > 0 && limit < 1)) return;
    // With a limit of 0.3, a health of 0.25 asks for the medicine and 0.4 does not. The cooldown
    // flag is not set here but by the started event, so a request that starts nothing is repeated
    // on the next update.
    if (health <= limit)
        if (IRecoveryMedicineSystem* medicine = Binder::RecoveryMedicineSystem()) medicine->ActivateRecovery();
}

void AutoRecoveryMedicineSystem::OnRecoveryMedicineStarted() { m_isCoolTime = true; }

void AutoRecoveryMedicineSystem::OnRecoveryMedicineCooldownEnded() { m_isCoolTime = false; }

// The flag starts out true and only the cooldown event clears it, so without a bus at this point
// no medicine is asked for. Events sent while the component is disabled are missed, and the flag
// keeps its last value.
void AutoRecoveryMedicineSystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->SubscribeRecoveryMedicineStarted(
        Events::RecoveryMedicineStarted::Bind<&AutoRecoveryMedicineSystem::OnRecoveryMedicineStarted>(this));
    bus->SubscribeRecoveryMedicineCooldownEnded(
        Events::RecoveryMedicineCooldownEnded::Bind<&AutoRecoveryMedicineSystem::OnRecoveryMedicineCooldownEnded>(
            this));
}

void AutoRecoveryMedicineSystem::OnDisable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->UnsubscribeRecoveryMedicineStarted(
        Events::RecoveryMedicineStarted::Bind<&AutoRecoveryMedicineSystem::OnRecoveryMedicineStarted>(this));
    bus->UnsubscribeRecoveryMedicineCooldownEnded(
        Events::RecoveryMedicineCooldownEnded::Bind<&AutoRecoveryMedicineSystem::OnRecoveryMedicineCooldownEnded>(
            this));
}

} // namespace GameLogic

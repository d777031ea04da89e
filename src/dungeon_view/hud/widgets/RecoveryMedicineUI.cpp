/*
 * Turns the slider position into a cool time, hands it to the medicine system and shows it beside
 * the medicine count. The two touch methods only send requests; the button and the count change
 * when the matching events come back over the bus. OnEnable and OnDisable bracket these
 * subscriptions, and the start of gameplay runs Init, which pushes the stored slider value out
 * again.
 */
#include "dungeon_view/hud/widgets/RecoveryMedicineUI.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "gamedata/UserData.h"
#include "gamedata/user/items/ConsumableItemUtility.h"
#include "gamedata/user/items/UserItem.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/rewards/CmdGainItems.h"
#include "gameplay/events/Events.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/systems/IRecoveryMedicineSystem.h"

namespace PlayerView {

namespace {
constexpr int kMedicineItemId = static_cast<int>(GameLogic::ConsumableItemUtility::ItemId::RecoveryMedicine);
using GameLogic::Binder;
using LogicEvents = GameLogic::Events;
} // namespace

// The cut happens on tenths: with a maximum of 10 and the slider at 0.256, 25.6 is cut to 25 and
// gives 2.5.
float RecoveryMedicineUI::CoolTimeOf(float maxCoolTime, float sliderValue) {
    const float tenths = maxCoolTime * sliderValue * 10.0f;
    return std::trunc(tenths) / 10.0f;
}

std::string RecoveryMedicineUI::CoolTimeTextOf(float seconds) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float, so 2.5 gives "2.5" and
    // 7.0 gives "7". It adds no terminating zero, hence the string built from the pointer range.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return "クールタイム" + std::string(buffer, result.ptr) + "秒";
}

void RecoveryMedicineUI::OnEnable() {
    if (CoolTimeSlider)
        m_sliderListener = CoolTimeSlider->onValueChanged().AddListener([this](float v) { OnChangeSlider(v); });
    if (auto* bus = Binder::EventBus()) {
        bus->SubscribeGameplayStarted(LogicEvents::GameplayStarted::Bind<&RecoveryMedicineUI::OnGameplayStarted>(this));
        bus->SubscribeItemsGained(LogicEvents::ItemsGained::Bind<&RecoveryMedicineUI::OnItemsGained>(this));
        bus->SubscribeRecoveryMedicineStarted(
            LogicEvents::RecoveryMedicineStarted::Bind<&RecoveryMedicineUI::OnRecoveryMedicineStarted>(this));
        bus->SubscribeRecoveryMedicineCooldownEnded(
            LogicEvents::RecoveryMedicineCooldownEnded::Bind<&RecoveryMedicineUI::OnRecoveryMedicineCooldownEnded>(
                this));
    }
}

// Mirrors OnEnable: each Bind names the same method and object as there. The slider id goes back
// to -1, which stands for no listener, so a second call does not remove it twice.
void RecoveryMedicineUI::OnDisable() {
    if (CoolTimeSlider && m_sliderListener >= 0) CoolTimeSlider->onValueChanged().RemoveListener(m_sliderListener);
    m_sliderListener = -1;
    if (auto* bus = Binder::EventBus()) {
        bus->UnsubscribeGameplayStarted(
            LogicEvents::GameplayStarted::Bind<&RecoveryMedicineUI::OnGameplayStarted>(this));
        bus->UnsubscribeItemsGained(LogicEvents::ItemsGained::Bind<&RecoveryMedicineUI::OnItemsGained>(this));
        bus->UnsubscribeRecoveryMedicineStarted(
            LogicEvents::RecoveryMedicineStarted::Bind<&RecoveryMedicineUI::OnRecoveryMedicineStarted>(this));
        bus->UnsubscribeRecoveryMedicineCooldownEnded(
            LogicEvents::RecoveryMedicineCooldownEnded::Bind<&RecoveryMedicineUI::OnRecoveryMedicineCooldownEnded>(
                this));
    }
}

void RecoveryMedicineUI::Init() {
    // Set without notifying, because OnChangeSlider is called directly below. It thus runs once,
    // and also when there is no slider. The initial 0.5 with a maximum of 10 gives 5 seconds.
    if (CoolTimeSlider) CoolTimeSlider->SetValueWithoutNotify(m_SliderValue);
    OnChangeSlider(m_SliderValue);
    RefreshQuantity();
}

void RecoveryMedicineUI::RefreshQuantity() {
    const GameLogic::UserData* user = Binder::UserData();
    // Missing user data or items count as none and show "x0".
    const int amount = user && user->UserItems ? user->UserItems->GetAmount(kMedicineItemId) : 0;
    if (RecoveryMedicineQuantity) RecoveryMedicineQuantity->SetText("x" + std::to_string(amount));
}

void RecoveryMedicineUI::OnChangeSlider(float value) {
    m_SliderValue = value;
    m_CoolTime = CoolTimeOf(MAX_COOL_TIME, value);
    if (auto* system = Binder::RecoveryMedicineSystem()) system->InitCoolTime(m_CoolTime);
    if (CoolTimeText) CoolTimeText->SetText(CoolTimeTextOf(m_CoolTime));
}

void RecoveryMedicineUI::OnTouchRecoveryMedicineButtton() {
    if (auto* system = Binder::RecoveryMedicineSystem()) system->ActivateRecovery();
}

// Grants one medicine to the active character through a command. The count is not touched here;
// OnItemsGained rereads it when the event arrives.
void RecoveryMedicineUI::OnTouchAddRecoveryMedicineButtton() {
    auto* state = Binder::GameState();
    auto* processor = Binder::CommandProcessor();
    if (!state || !state->Player || !processor) return;
    processor->execute(std::make_shared<GameLogic::CmdGainItems>(state->Player->ActiveCharacter(), kMedicineItemId, 1),
                       0);
}

void RecoveryMedicineUI::OnGameplayStarted(GameLogic::IActiveDungeon*) { Init(); }
// The item id is not looked at: a gain of some other item just rereads the same amount.
void RecoveryMedicineUI::OnItemsGained(GameLogic::ICharacterInstance*, int, int) { RefreshQuantity(); }
// The button is off from this event until the cool-down-ended event, not from the touch itself, so
// a request that starts nothing leaves it usable.
void RecoveryMedicineUI::OnRecoveryMedicineStarted() {
    if (RecoveryMedicineButton) RecoveryMedicineButton->SetInteractable(false);
}
void RecoveryMedicineUI::OnRecoveryMedicineCooldownEnded() {
    if (RecoveryMedicineButton) RecoveryMedicineButton->SetInteractable(true);
}

} // namespace PlayerView

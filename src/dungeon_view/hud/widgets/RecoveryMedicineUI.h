#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"

namespace GameLogic {
class IActiveDungeon;
class ICharacterInstance;
} // namespace GameLogic

namespace PlayerView {

// The recovery-medicine panel: a cool-time slider pushed to the medicine system, the medicine
// count and the drink button.
class RecoveryMedicineUI : public engine::Component {
public:
    engine::Ref<engine::Slider> CoolTimeSlider;
    engine::Ref<engine::Text> CoolTimeText;
    engine::Ref<engine::Text> RecoveryMedicineQuantity;
    engine::Ref<engine::Button> RecoveryMedicineButton;
    float MAX_COOL_TIME = 10;

    float CoolTime() const { return m_CoolTime; }
    float SliderValue() const { return m_SliderValue; }

    // Tenths cut toward zero, in 32-bit float in this order: 0.37 gives 3.7, 0.7 gives 7.0.
    static float CoolTimeOf(float maxCoolTime, float sliderValue);
    static std::string CoolTimeTextOf(float seconds);

    void Init();
    void OnChangeSlider(float value);
    void OnTouchRecoveryMedicineButtton();
    void OnTouchAddRecoveryMedicineButtton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameplayStarted(GameLogic::IActiveDungeon* activeDungeon);
    void OnItemsGained(GameLogic::ICharacterInstance* character, int itemId, int amount);
    void OnRecoveryMedicineStarted();
    void OnRecoveryMedicineCooldownEnded();
    void RefreshQuantity();

    float m_CoolTime = 10;
    float m_SliderValue = 0.5f;
    int m_sliderListener = -1;
};

} // namespace PlayerView

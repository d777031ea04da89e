#pragma once
#include "dungeon_view/hud/menus/MenuBase.h"
#include "engine/Ref.h"
#include "engine/ui/widgets/Button.h"

namespace PlayerView {

// The tools menu (bag, reinforcement, equipment) with its switch button.
class FooterMenu final : public MenuBase {
public:
    engine::Ref<engine::Button> SwitchButton;
    engine::Ref<engine::Button> EquipmentButton;
    engine::Ref<engine::Button> ReinforcementButton;
    engine::Ref<engine::Button> BagButton;
};

} // namespace PlayerView

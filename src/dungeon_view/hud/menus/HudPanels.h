#pragma once
#include <string>

#include "dungeon_view/hud/menus/MenuBase.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Image.h"

namespace PlayerView {

// The animation of the whole HUD root.
class DungeonHudAnimator final : public MenuBase {};

// The hero-down picture.
class DeadMenu final : public MenuBase {
public:
    engine::Ref<engine::Image> _deadImage;
    // The picture of the unit group ("dead_img_{0}").
    void Initialize(int unitGroup);
    using MenuBase::Initialize;
    void ShowAnimation() { ChangeState(MenuState::SHOW); }
    void HideAnimation() { ChangeState(MenuState::HIDE); }
};

// The floor transition overlay.
class TransitionMenu final : public MenuBase {
public:
    void ShowAnimation() { ChangeState(MenuState::SHOW); }
    void HideAnimation() { ChangeState(MenuState::HIDE); }
};

} // namespace PlayerView

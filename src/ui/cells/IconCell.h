#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "gamedata/master/KindInformation.h"
#include "ui/cells/IconSize.h"
#include "ui/hud_widgets/TurboClick.h"

namespace AppPlayerView {

// The square icon of a reward of any kind, with an optional amount ("x25"), a tap action and a
// long-press action (repeated while held).
class IconCell : public engine::Component {
public:
    using Kind = GameLogic::KindInformation::Kind;

    static constexpr std::string_view ItemIconResourcesPath = "Templates/Menu/IconCell";

    // How a cell looks and reacts: its size and its actions (either may be empty).
    struct CellInfo {
        CellInfo(AppPlayerView::IconSize iconSize, std::function<void()> touchAction,
                 std::function<void()> longTouchAction)
            : IconSize(iconSize), TouchAction(std::move(touchAction)), LongTouchAction(std::move(longTouchAction)) {}
        AppPlayerView::IconSize IconSize;
        std::function<void()> TouchAction;
        std::function<void()> LongTouchAction;
    };

    // Set in the template.
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> _ItemImage;
    engine::Ref<engine::Text> _AmountText;

    // The template "Templates/Menu/IconCell": a button with the item image and the amount.
    static void RegisterTemplate();
    // A clone of the template set up for the reward (the caller parents it); null without the
    // template.
    static IconCell* Create(Kind kind, int32_t itemId, const CellInfo& cellInfo);
    static IconCell* Create();

    // The icon of the reward, its actions and size; the amount hidden.
    void Setup(Kind kind, int32_t itemId, const CellInfo& cellInfo);
    // The same without changing the icon.
    void SetupCellInfo(const CellInfo& cellInfo);
    // A sprite of the shop icon atlas.
    void SetupIcon(const std::string& spriteName);
    void AmountDisplay(int amount);
    void SetAmountVisible(bool visible);
    // The button reacts exactly when there is an action (bound with the positive click sound
    // until the cell is destroyed); with reset, the earlier run-time actions go first.
    void SetTouchAction(std::function<void()> action, bool resetAction = true);
    // Without an action nothing changes (an earlier long press stays); with reset, the earlier
    // repeat-on-hold component is removed first.
    void SetLongTouchAction(std::function<void()> action, bool resetAction = true);
    void SetIconSize(AppPlayerView::IconSize size);

    // Opens the item master detail screen of the reward on the menu stack.
    static void ShowItemMasterDetail(Kind kind, int32_t id);
    static void ShowItemMasterDetail(int32_t kind, int32_t id) { ShowItemMasterDetail(static_cast<Kind>(kind), id); }
    // Requests the reward's icon into the image: equipment icons for weapons and armour, item
    // atlas sprites for the other kinds.
    static void GetIcon(Kind kind, int32_t id, engine::Image* image);

    PlayerView::TurboClick* TurboClick() const { return _turboClick.Get(); }

private:
    engine::Ref<PlayerView::TurboClick> _turboClick;
};

} // namespace AppPlayerView

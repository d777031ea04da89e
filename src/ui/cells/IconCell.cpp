/*
 * Builds the icon cell template in code, clones it, and fills a clone with its picture, amount and
 * input actions. Create looks the template up under the path that RegisterTemplate registers, so
 * registration has to come first. Both setup methods go through the same setters, and sprites are
 * requested asynchronously straight into the cell's image. Taps are handled by the button, long
 * presses by a TurboClick component added on demand.
 */
#include "ui/cells/IconCell.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/core/RectTransform.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "gamedata/user/items/ItemUtility.h"
#include "ui/Binder.h"
#include "ui/IItemMasterDetailMenu.h"
#include "ui/input/ButtonUtility.h"
#include "ui/sprites/SpriteManager.h"

namespace AppPlayerView {

void IconCell::RegisterTemplate() {
    engine::Templates::Register(std::string(ItemIconResourcesPath), [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("IconCell", parent);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(IconSize::IconM.GetSize());
        auto* frame = go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        button->SetTargetGraphic(frame);

        engine::GameObject* item = engine::GameObject::Create("ItemImage", go->transform());
        auto* itemRect = item->AddComponent<engine::RectTransform>();
        // Anchors in opposite corners with a zero size delta make the image fill the cell, so it
        // follows later size changes.
        itemRect->SetAnchorMin({0, 0});
        itemRect->SetAnchorMax({1, 1});
        itemRect->SetSizeDelta({0, 0});
        auto* itemImage = item->AddComponent<engine::Image>();
        // The image and the amount text ignore raycasts, so a press reaches the frame behind them,
        // which is the button's target graphic.
        itemImage->SetRaycastTarget(false);

        engine::GameObject* amount = engine::GameObject::Create("AmountText", go->transform());
        auto* amountRect = amount->AddComponent<engine::RectTransform>();
        // The strip is anchored to the bottom edge with its pivot there: it spans the cell's width
        // and rises 36 units from that edge.
        amountRect->SetAnchorMin({0, 0});
        amountRect->SetAnchorMax({1, 0});
        amountRect->SetPivot({0.5f, 0});
        amountRect->SetSizeDelta({0, 36});
        auto* amountText = amount->AddComponent<engine::Text>();
        amountText->SetRaycastTarget(false);
        amountText->SetAlignment(engine::TextAnchor::LowerRight);
        amount->SetActive(false);

        // Added last, once the button, image and text that it refers to exist.
        auto* cell = go->AddComponent<IconCell>();
        cell->Button = button;
        cell->_ItemImage = itemImage;
        cell->_AmountText = amountText;
        return go;
    });
}

IconCell* IconCell::Create() {
    engine::GameObject* go = engine::Templates::Instantiate(ItemIconResourcesPath);
    return go ? go->GetComponent<IconCell>() : nullptr;
}

IconCell* IconCell::Create(Kind kind, int32_t itemId, const CellInfo& cellInfo) {
    IconCell* cell = Create();
    if (cell) cell->Setup(kind, itemId, cellInfo);
    return cell;
}

// Call AmountDisplay after this, not before, because the last step hides the amount again.
void IconCell::Setup(Kind kind, int32_t itemId, const CellInfo& cellInfo) {
    SetTouchAction(cellInfo.TouchAction, true);
    SetLongTouchAction(cellInfo.LongTouchAction, true);
    SetIconSize(cellInfo.IconSize);
    if (engine::Image* image = _ItemImage.Get()) {
        image->gameObject()->SetActive(true);
        GetIcon(kind, itemId, image);
    }
    SetAmountVisible(false);
}

void IconCell::SetupCellInfo(const CellInfo& cellInfo) {
    SetTouchAction(cellInfo.TouchAction, true);
    SetLongTouchAction(cellInfo.LongTouchAction, true);
    SetIconSize(cellInfo.IconSize);
    SetAmountVisible(false);
}

void IconCell::SetupIcon(const std::string& spriteName) {
    engine::Image* image = _ItemImage.Get();
    if (!image) return;
    image->gameObject()->SetActive(true);
    SpriteManager::GetSpriteAsync(Atlas::AssetBundleIconShop, spriteName, image);
}

// Equipment is requested by kind and id directly; the other kinds first need a sprite name from
// ItemUtility. Without a name a warning is logged and the image stays as it was.
void IconCell::GetIcon(Kind kind, int32_t id, engine::Image* image) {
    if (kind == Kind::Weapon || kind == Kind::Armor) {
        SpriteManager::GetEquipmentIconSpriteAsync(kind, id, image);
        return;
    }
    const std::string name = GameLogic::ItemUtility::GetIconName(kind, id);
    if (name.empty()) {
        engine::Log::Warning("IconCell: no icon for kind " + std::to_string(static_cast<int32_t>(kind)) + " id " +
                             std::to_string(id));
        return;
    }
    SpriteManager::GetSpriteAsync(Atlas::InAppItem, name, image);
}

// Shows the text as well, since both setup methods leave it hidden. No amount is special: 1
// appears as "x1" and 0 as "x0".
void IconCell::AmountDisplay(int amount) {
    if (engine::Text* text = _AmountText.Get()) text->SetText("x" + std::to_string(amount));
    SetAmountVisible(true);
}

void IconCell::SetAmountVisible(bool visible) {
    if (engine::Text* text = _AmountText.Get()) text->gameObject()->SetActive(visible);
}

void IconCell::SetTouchAction(std::function<void()> action, bool resetAction) {
    engine::Button* button = Button.Get();
    if (!button) return;
    if (resetAction) button->onClick().RemoveAllListeners();
    // Read before the action is moved away below, after which its state could not be relied on. An
    // empty action turns the button off.
    button->SetEnabled(static_cast<bool>(action));
    if (action) ButtonUtility::ApplyPositiveButton(button, std::move(action), this);
}

void IconCell::SetLongTouchAction(std::function<void()> action, bool resetAction) {
    if (!action) return;
    if (resetAction)
        if (auto* old = gameObject()->GetComponent<PlayerView::TurboClick>()) engine::GameObject::DestroyImmediate(old);
    auto* turbo = gameObject()->GetComponent<PlayerView::TurboClick>();
    // Without a reset an existing component is reused, so its earlier subscriptions stay and the
    // new action joins them.
    if (!turbo) turbo = gameObject()->AddComponent<PlayerView::TurboClick>();
    _turboClick = turbo;
    turbo->OnClick.Subscribe(std::move(action));
}

// Resizes only the cell's own rect and lets the anchors do the rest. With IconL the cell and its
// image become 180 by 180, while the amount strip becomes 180 wide and stays 36 high.
void IconCell::SetIconSize(AppPlayerView::IconSize size) {
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        RectTransformExtensions::SetSize(rect, size.GetSize());
}

// Static, so it works without a cell; when no menu system is available it logs a warning and
// nothing opens.
void IconCell::ShowItemMasterDetail(Kind kind, int32_t id) {
    IMenuSystem* menus = Binder::MenuSystem();
    if (!menus) {
        engine::Log::Warning("IconCell: no menu system to show the item detail");
        return;
    }
    menus->TransitionToMenu<IItemMasterDetailMenu>(IItemMasterDetailMenu::MenuFormat(kind, id));
}

} // namespace AppPlayerView

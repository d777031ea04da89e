#pragma once
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "gamedata/user/items/IInventoryItem.h"

namespace AppPlayerView {

// One inventory item's equipment icon; inside a dungeon its mark shows when the hero wears it.
class ItemCell : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "Templates/Menu/ItemCell";

    // Set in the template.
    engine::Ref<engine::Image> ItemIcon;

    // The template: a button with the icon and the equipped mark's text.
    static void RegisterTemplate();
    // A clone of the template set up for the item (the caller parents it); null without it.
    static ItemCell* Create(std::shared_ptr<GameLogic::IInventoryItem> item);
    void Setup(std::shared_ptr<GameLogic::IInventoryItem> item);

    // The first button and the first text among the cell's children, found when it is created.
    engine::Button* Button() const { return m_button.Get(); }
    engine::Text* Text() const { return m_text.Get(); }
    const std::shared_ptr<GameLogic::IInventoryItem>& Item() const { return m_item; }

protected:
    void Awake() override;

private:
    // In the battle scene, an owned piece the hero wears.
    static bool IsWornInDungeon(const GameLogic::IInventoryItem* item);

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_text;
    std::shared_ptr<GameLogic::IInventoryItem> m_item;
};

} // namespace AppPlayerView

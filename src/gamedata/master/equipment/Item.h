/*
 * Declares the item rows, which double as IItem objects, and the table that holds them. The table
 * key and the interface's item id are both ItemId, so an id taken from an IItem of this type can
 * be used to look up its row.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/equipment/IItem.h"

namespace GameLogic {

// The consumable items.
struct ItemDefs {
    enum class Type : int32_t { Consumable = 1 };
    struct Data : public IItem {
        int32_t Id = 0;
        int32_t ItemId = 0;
        std::string Name;
        std::string Description;
        Type EffectType{};
        // The item's effect amount; its value in lists.
        int32_t EffectRate = 0;

        int32_t GetPrimaryKey() const { return ItemId; }
        std::string GetName() const override { return Name; }
        // Widening to double is exact for every int32_t value.
        double GetValue() const override { return EffectRate; }
        KindInformation::Kind GetKind() const override { return KindInformation::Kind::Item; }
        int32_t GetItemId() const override { return ItemId; }
        std::string GetDescription() const;
        // The icon follows from the id alone, with no name stored in the row: ItemId 7 gives
        // "icon_item_7", and GetIconPath makes it "Sprites/Icons/icon_item_7".
        std::string GetIconName() const { return "icon_item_" + std::to_string(ItemId); }
        std::string GetIconPath() const { return "Sprites/Icons/" + GetIconName(); }
    };
};

BOOST_DESCRIBE_STRUCT(ItemDefs::Data, (), (Id, ItemId, Name, Description, EffectType, EffectRate))

class Item final : public ItemDefs, public AbstractMaster<Item, ItemDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Item";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Item, GameLogic::ItemDefs::Data, int32_t);

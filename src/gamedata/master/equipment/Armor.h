#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/equipment/IEquipment.h"

namespace GameLogic {

// The armour pieces.
struct ArmorDefs : public ArmorEnums {
    struct Data : public IEquipment {
        int32_t Id = 0;
        int32_t ArmorId = 0;
        Type ArmorType{};
        std::string Name;
        std::string Description;
        int32_t UnitEquipmentGroupId = 0;
        int32_t SeriesId = 0;
        // Base value; through the level-up value it adds to the wearer's maximum hit points.
        double Defense = 0.0;
        bool Attribute1 = false;
        bool Attribute2 = false;
        bool Attribute3 = false;
        std::string ResourceName;

        // Not persisted.
        // The numeric resource id, -1 until first asked; kept across merges.
        mutable int32_t ResourceId = -1;

        int32_t GetPrimaryKey() const { return ArmorId; }
        std::string GetName() const override { return Name; }
        double GetValue() const override { return Defense; }
        // "Armor/model_armor_" + ResourceName.
        std::string GetResourcePath() const override;
        KindInformation::Kind GetKind() const override { return KindInformation::Kind::Armor; }
        int32_t GetEquipmentId() const override { return ArmorId; }
        // ArmorType + 1 for the types Head to Finger, else UNSPECIFIED.
        EquipmentCategory GetEquipmentCategory() const override;
        ArmorEnums::Type GetArmorType() const override { return ArmorType; }
        bool IsEquipable(int32_t unitId) const override;
        bool IsFinger() const override { return ArmorType == Type::Finger; }
        // "icon_item_head_s" ... "icon_item_finger_s"; "icon_item__s" otherwise.
        std::string GetTypeIconName() const override;

        std::string GetDescription() const;
        std::string GetIconName() const { return "icon_armor_" + ResourceName; }
        std::string GetIconPath() const { return "Sprites/Icons/" + GetIconName(); }
        // The part of ResourceName before the first "_" read as a decimal integer, 0 when it is not
        // one; computed once per row object.
        int32_t GetResourceId() const;
    };
};

BOOST_DESCRIBE_STRUCT(ArmorDefs::Data, (),
                      (Id, ArmorId, ArmorType, Name, Description, UnitEquipmentGroupId, SeriesId, Defense, Attribute1,
                       Attribute2, Attribute3, ResourceName))

class Armor final : public ArmorDefs, public AbstractMaster<Armor, ArmorDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Armor";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Armor, GameLogic::ArmorDefs::Data, int32_t);

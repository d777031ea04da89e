#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/equipment/IEquipment.h"

namespace GameLogic {

// The weapons.
struct WeaponDefs {
    enum class Type : int32_t { Sword = 1, GreatSword = 2, Knuckles = 3 };
    struct Data : public IEquipment {
        int32_t Id = 0;
        int32_t WeaponId = 0;
        Type WeaponType{};
        std::string Name;
        std::string Description;
        // The units allowed to equip it are listed in the unit equipment group table.
        int32_t UnitEquipmentGroupId = 0;
        // Base attack, scaled by rarity and level through the level-up value.
        double Attack = 0.0;
        bool Attribute1 = false;
        bool Attribute2 = false;
        bool Attribute3 = false;
        std::string ResourceName;

        // Not persisted.
        // The numeric resource id, -1 until first asked; kept across merges.
        mutable int32_t ResourceId = -1;

        int32_t GetPrimaryKey() const { return WeaponId; }
        std::string GetName() const override { return Name; }
        double GetValue() const override { return Attack; }
        // "Weapon/model_weapon_" + ResourceName.
        std::string GetResourcePath() const override;
        KindInformation::Kind GetKind() const override { return KindInformation::Kind::Weapon; }
        int32_t GetEquipmentId() const override { return WeaponId; }
        EquipmentCategory GetEquipmentCategory() const override { return EquipmentCategory::Weapon; }
        ArmorEnums::Type GetArmorType() const override { return ArmorEnums::Type::None; }
        // True when the unit equipment group table holds (UnitEquipmentGroupId, unit id).
        bool IsEquipable(int32_t unitId) const override;
        bool IsFinger() const override { return false; }
        // "icon_item_sword_s", "icon_item_great_sword_s", "icon_item_knuckles_s"; "icon_item__s" otherwise.
        std::string GetTypeIconName() const override;

        std::string GetDescription() const;
        Type GetWeaponType() const { return WeaponType; }
        std::string GetIconName() const { return "icon_weapon_" + ResourceName; }
        std::string GetIconPath() const { return "Sprites/Icons/" + GetIconName(); }
        // ResourceName read as a decimal integer, 0 when it is not one; computed once per row object.
        int32_t GetResourceId() const;
    };
};

BOOST_DESCRIBE_STRUCT(WeaponDefs::Data, (),
                      (Id, WeaponId, WeaponType, Name, Description, UnitEquipmentGroupId, Attack, Attribute1,
                       Attribute2, Attribute3, ResourceName))

class Weapon final : public WeaponDefs, public AbstractMaster<Weapon, WeaponDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Weapon";

    // The text of "WEAPON_TYPE_" + the id in the weapon text asset; empty when it has none.
    static std::string GetWeaponTypeText(int32_t id);
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Weapon, GameLogic::WeaponDefs::Data, int32_t);

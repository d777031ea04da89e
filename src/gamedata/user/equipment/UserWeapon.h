#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gamedata/AbstractUser.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/user/MasterRowCache.h"
#include "gamedata/user/equipment/UserEquipmentRow.h"

namespace GameLogic {

// The player's weapons.
struct UserWeaponDefs {
    struct Data : public UserEquipmentRow {
        int32_t WeaponId = 0;

        Data() = default;
        // A new piece: the value is computed at once, every other field is zero.
        Data(int32_t weaponId, int32_t rarity, int32_t level);

        // The master row, kept with the row once found.
        const WeaponDefs::Data* GetWeaponMaster() const;
        const IEquipment* GetMaster() const override { return GetWeaponMaster(); }
        KindInformation::Kind GetKind() const override { return KindInformation::Kind::Weapon; }
        int32_t GetEquipmentId() const override { return WeaponId; }
        EquipmentCategory GetEquipmentCategory() const override { return EquipmentCategory::Weapon; }
        ArmorEnums::Type GetArmorType() const override { return ArmorEnums::Type::None; }
        bool IsFinger() const override { return false; }

        // The master's; 0 without a master row.
        WeaponDefs::Type GetWeaponType() const;
        // The master's icon name and path and numeric resource id; empty and 0 without one.
        std::string GetIconName() const;
        std::string GetIconPath() const;
        int32_t GetResourceId() const;

    protected:
        const char* ValueLabel() const override { return "攻撃力"; }

    private:
        MasterRowCache<Weapon> m_master;
    };
};

BOOST_DESCRIBE_STRUCT(UserWeaponDefs::Data, (),
                      (Id, DropCount, StorageType, IsFavorite, WeaponId, Rarity, Level, LevelUpValue, Attribute,
                       IsDisabled, EnchantSkillId1, EnchantSkillId2, EnchantSkillId3, EnchantSkillId4,
                       EnchantSkillRate1, EnchantSkillRate2, EnchantSkillRate3, EnchantSkillRate4, CreatedAt))

class UserWeapon final : public UserWeaponDefs, public AbstractUser<UserWeapon, UserWeaponDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserWeapon";

    using AbstractUser::GetList;
    // A new list of the rows kept in that storage, in table order.
    RowList GetList(StorageType storage) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserWeapon, GameLogic::UserWeaponDefs::Data, int32_t);

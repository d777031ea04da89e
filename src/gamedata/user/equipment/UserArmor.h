#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gamedata/AbstractUser.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/user/MasterRowCache.h"
#include "gamedata/user/equipment/UserEquipmentRow.h"

namespace GameLogic {

// The player's armour pieces.
struct UserArmorDefs {
    struct Data : public UserEquipmentRow {
        int32_t ArmorId = 0;

        Data() = default;
        // A new piece: the value is computed at once, every other field is zero.
        Data(int32_t armorId, int32_t rarity, int32_t level);

        // The master row, kept with the row once found.
        const ArmorDefs::Data* GetArmorMaster() const;
        const IEquipment* GetMaster() const override { return GetArmorMaster(); }
        KindInformation::Kind GetKind() const override { return KindInformation::Kind::Armor; }
        int32_t GetEquipmentId() const override { return ArmorId; }
        // The master's (from its armour type); UNSPECIFIED, None and false without a master row.
        EquipmentCategory GetEquipmentCategory() const override;
        ArmorEnums::Type GetArmorType() const override;
        bool IsFinger() const override;

        // The master's icon name and path and numeric resource id; empty and 0 without one.
        std::string GetIconName() const;
        std::string GetIconPath() const;
        int32_t GetResourceId() const;

    protected:
        const char* ValueLabel() const override { return "防御力"; }

    private:
        MasterRowCache<Armor> m_master;
    };
};

BOOST_DESCRIBE_STRUCT(UserArmorDefs::Data, (),
                      (Id, DropCount, StorageType, IsFavorite, ArmorId, Rarity, Level, LevelUpValue, Attribute,
                       IsDisabled, EnchantSkillId1, EnchantSkillId2, EnchantSkillId3, EnchantSkillId4,
                       EnchantSkillRate1, EnchantSkillRate2, EnchantSkillRate3, EnchantSkillRate4, CreatedAt))

class UserArmor final : public UserArmorDefs, public AbstractUser<UserArmor, UserArmorDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserArmor";

    using AbstractUser::GetList;
    // A new list of the rows kept in that storage, in table order.
    RowList GetList(StorageType storage) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserArmor, GameLogic::UserArmorDefs::Data, int32_t);

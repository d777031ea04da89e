#pragma once
#include <cstdint>
#include <string_view>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// The last serial given to a weapon and to an armour piece of this user (one row).
struct UserEquipmentDropCountDefs {
    struct Data {
        int32_t Id = 0;
        int32_t Weapon = 0;
        int32_t Armor = 0;

        int32_t GetPrimaryKey() const { return 0; }
        // Counts one more piece of the family and returns its serial.
        int32_t GetWeaponDropCount();
        int32_t GetArmorDropCount();
    };
};

BOOST_DESCRIBE_STRUCT(UserEquipmentDropCountDefs::Data, (), (Id, Weapon, Armor))

class UserEquipmentDropCount final
    : public UserEquipmentDropCountDefs,
      public AbstractUser<UserEquipmentDropCount, UserEquipmentDropCountDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserEquipmentDropCount";
    static constexpr bool SINGLE_ROW = true;

    using AbstractUser::GetData;
    // The row, or null before a reply has brought it.
    RowPtr GetData() const { return AbstractUser::GetData(0); }
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserEquipmentDropCount, GameLogic::UserEquipmentDropCountDefs::Data, int32_t);

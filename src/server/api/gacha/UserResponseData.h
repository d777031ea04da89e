/*
 * Groups the user tables of a roll reply, which GachaRollData::Import passes on one by one.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace Api::Gacha {

// "User" of the "Gacha/Roll" reply: the tables a roll changes.
struct UserResponseData {
    // Single rows use RowPtr and go through ImportRow; the lists below go through ImportList.
    GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
    GameLogic::UserWallet::RowPtr Wallet;
    std::optional<GameLogic::UserWeapon::RowList> Weapons;
    std::optional<GameLogic::UserArmor::RowList> Armors;
    std::optional<GameLogic::UserPresent::RowList> Presents;
};

// A further table needs a field, an entry here and a line in GachaRollData::Import.
BOOST_DESCRIBE_STRUCT(UserResponseData, (), (EquipmentDropCount, Wallet, Weapons, Armors, Presents))

} // namespace Api::Gacha

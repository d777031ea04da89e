/*
 * Models the reply to the end of a run as nested structs, all of its rows lying under Data and
 * User.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Dungeon/BackHome": the ended run and the tables its rewards changed.
class DungeonBackHomeApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            // Single rows are held as row pointers, with no optional around them.
            GameLogic::UserChallengeDungeon::RowPtr ChallengeDungeon;
            // The lists are optional, so one that is absent differs from one that is present and
            // empty.
            std::optional<GameLogic::UserItem::RowList> Items;
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            std::optional<GameLogic::UserArmor::RowList> Armors;
            std::optional<GameLogic::UserMyset::RowList> Mysets;
            GameLogic::UserWallet::RowPtr Wallet;
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
        };
        std::optional<UserData> User;
    };

    std::optional<ResponseData> Data;

    // Each member of UserData has its own line there; a new member needs one as well.
    void Import() override;

    BOOST_DESCRIBE_CLASS(DungeonBackHomeApiResponse, (Api::Response), (Data), (), ())
};

// The names must match the members of UserData, and a member left out is invisible to reflection.
BOOST_DESCRIBE_STRUCT(DungeonBackHomeApiResponse::ResponseData::UserData, (),
                      (ChallengeDungeon, Items, Weapons, Armors, Mysets, Wallet, EquipmentDropCount))
BOOST_DESCRIBE_STRUCT(DungeonBackHomeApiResponse::ResponseData, (), (User))

} // namespace Api

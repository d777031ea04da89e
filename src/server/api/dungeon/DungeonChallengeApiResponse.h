/*
 * Models the reply to a run's start as nested structs. Most rows lie under User, but badge and
 * notice lie directly under Data, and Import follows that split.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/UserNotice.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Dungeon/Challenge": the run now in progress, the equipment taken into it and
// what starting it cost.
class DungeonChallengeApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            // An optional list can be absent, which is not the same as present and empty.
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            std::optional<GameLogic::UserArmor::RowList> Armors;
            std::optional<GameLogic::UserDungeon::RowList> Dungeons;
            GameLogic::UserDungeonEquipment::RowPtr DungeonEquipment;
            GameLogic::UserChallengeDungeon::RowPtr ChallengeDungeon;
            GameLogic::UserWallet::RowPtr Wallet;
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
        };
        // Badge and Notice can be imported while this is empty.
        std::optional<UserData> User;
        GameLogic::UserBadge::RowPtr Badge;
        GameLogic::UserNotice::RowPtr Notice;
    };

    // If empty, Import returns at once and touches no table.
    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(DungeonChallengeApiResponse, (Api::Response), (Data), (), ())
};

// A new member of UserData needs an entry here for reflection and a line in Import to reach its
// table.
BOOST_DESCRIBE_STRUCT(DungeonChallengeApiResponse::ResponseData::UserData, (),
                      (Weapons, Armors, Dungeons, DungeonEquipment, ChallengeDungeon, Wallet, EquipmentDropCount))
BOOST_DESCRIBE_STRUCT(DungeonChallengeApiResponse::ResponseData, (), (User, Badge, Notice))

} // namespace Api

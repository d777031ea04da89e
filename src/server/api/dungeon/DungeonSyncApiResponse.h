/*
 * Describes the sync reply as nested records that mirror its JSON. Boost.Describe lists the fields
 * by name, and Import then passes the loadouts, badge and notice on to the user tables. A badge
 * that is present also raises an event after its row is imported.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/UserNotice.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Dungeon/Sync": of the user rows it carries only the loadouts are taken, with
// the badge and notice rows.
class DungeonSyncApiResponse final : public Response {
public:
    struct ResponseData {
        // In the list fields an empty optional means no list was given, which differs from a list
        // with no rows.
        struct UserData {
            std::optional<GameLogic::UserArmor::RowList> Armors;
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            std::optional<GameLogic::UserItem::RowList> Items;
            std::optional<GameLogic::UserMyset::RowList> Mysets;
            // Single rows are held by pointer, so null stands for a row that is absent.
            GameLogic::UserWallet::RowPtr Wallet;
            GameLogic::UserDungeonEquipment::RowPtr DungeonEquipment;
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
        };
        std::optional<UserData> User;
        // Sits beside User, so it is imported even when User is absent.
        GameLogic::UserBadge::RowPtr Badge;
        GameLogic::UserNotice::RowPtr Notice;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(DungeonSyncApiResponse, (Api::Response), (Data), (), ())
};

// A new field must be added here too, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(DungeonSyncApiResponse::ResponseData::UserData, (),
                      (Armors, Weapons, Items, Mysets, Wallet, DungeonEquipment, EquipmentDropCount))
BOOST_DESCRIBE_STRUCT(DungeonSyncApiResponse::ResponseData, (), (User, Badge, Notice))

} // namespace Api

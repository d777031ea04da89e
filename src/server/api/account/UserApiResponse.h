#pragma once
#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserGachaTickets.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/UserNotice.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/UserProfile.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "User": the account's identity, which every later request header carries, and
// the whole snapshot of its tables.
class UserApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserResponseData {
            std::optional<std::string> UserId;
            std::optional<std::string> Uuid;
            std::optional<std::string> UidHash;
            // Held in memory only.
            std::optional<std::string> Password;
            std::optional<GameLogic::UserUnit::RowList> Units;
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            std::optional<GameLogic::UserArmor::RowList> Armors;
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
            std::optional<GameLogic::UserMyset::RowList> Mysets;
            std::optional<GameLogic::UserItem::RowList> Items;
            GameLogic::UserWallet::RowPtr Wallet;
            std::optional<GameLogic::UserPresent::RowList> Presents;
            std::optional<GameLogic::UserGachaTickets::RowList> GachaTickets;
            GameLogic::UserProfile::RowPtr Profile;
            GameLogic::UserChallengeDungeon::RowPtr ChallengeDungeon;
            GameLogic::UserDungeonEquipment::RowPtr DungeonEquipment;
            GameLogic::UserStorageLimit::RowPtr StorageLimit;
        };
        std::optional<UserResponseData> User;
        GameLogic::UserBadge::RowPtr Badge;
        GameLogic::UserNotice::RowPtr Notice;

        // Writes the snapshot's tables, in the reply's order (the skill-tree replies share it).
        void ImportTables() const;
    };

    std::optional<ResponseData> Data;

    // Takes the identity, writes every table, and saves the identity locally when the account
    // had none before (the first "User" of a new install).
    void Import() override;

    BOOST_DESCRIBE_CLASS(UserApiResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(UserApiResponse::ResponseData::UserResponseData, (),
                      (UserId, Uuid, UidHash, Password, Units, Weapons, Armors, EquipmentDropCount, Mysets, Items,
                       Wallet, Presents, GachaTickets, Profile, ChallengeDungeon, DungeonEquipment, StorageLimit))
BOOST_DESCRIBE_STRUCT(UserApiResponse::ResponseData, (), (User, Badge, Notice))

} // namespace Api

#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Shop/StoreItemLineup/Purchase": what a delivered store purchase changed (the
// diamonds in the wallet, a pack's bonus in the present box or the equipment tables, a storage
// extension).
class StoreItemPurchaseApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            std::optional<GameLogic::UserPresent::RowList> Presents;
            GameLogic::UserWallet::RowPtr Wallet;
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            std::optional<GameLogic::UserArmor::RowList> Armors;
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
            GameLogic::UserStorageLimit::RowPtr StorageLimit;
        };
        std::optional<UserData> User;
    };

    std::optional<ResponseData> Data;

    // Writes the six tables in the reply's order, then raises the badge update.
    void Import() override;

    BOOST_DESCRIBE_CLASS(StoreItemPurchaseApiResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(StoreItemPurchaseApiResponse::ResponseData::UserData, (),
                      (Presents, Wallet, Weapons, Armors, EquipmentDropCount, StorageLimit))
BOOST_DESCRIBE_STRUCT(StoreItemPurchaseApiResponse::ResponseData, (), (User))

} // namespace Api

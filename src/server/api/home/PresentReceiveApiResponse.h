/*
 * Models the reply to taking presents, with the changed tables under User and the taken presents
 * beside it. Import stores the tables and then refreshes the badge, even when User is absent.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Present/Receive": the box after the receipt, the tables the contents went into,
// and the presents this request took (shown as the result, not stored).
class PresentReceiveApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserResponseData {
            // The box as it stands afterwards, and the present list that Import stores.
            std::optional<GameLogic::UserPresent::RowList> Presents;
            std::optional<GameLogic::UserUnit::RowList> Units;
            std::optional<GameLogic::UserItem::RowList> Items;
            GameLogic::UserWallet::RowPtr Wallet;
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            std::optional<GameLogic::UserArmor::RowList> Armors;
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
        };
        std::optional<UserResponseData> User;
        // Has the same type as Presents but lies outside User, and Import does not read it.
        // Swapping the two would compile and would store the taken presents as the box.
        std::optional<GameLogic::UserPresent::RowList> Received;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(PresentReceiveApiResponse, (Api::Response), (Data), (), ())
};

// A new table needs its name here as well as a field and an Import line.
BOOST_DESCRIBE_STRUCT(PresentReceiveApiResponse::ResponseData::UserResponseData, (),
                      (Presents, Units, Items, Wallet, Weapons, Armors, EquipmentDropCount))
BOOST_DESCRIBE_STRUCT(PresentReceiveApiResponse::ResponseData, (), (User, Received))

} // namespace Api

/*
 * Holds the reinforcement reply as nested records named after the JSON fields. The describe macros
 * expose those fields by name, and Import hands them to the user tables.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Equipment/Reinforcement": the wallet the cost came out of, both equipment
// tables and the drop counter.
class EquipmentReinforcementApiResponse final : public Response {
public:
    struct ResponseData {
        // Lists are optional and single rows are pointers, so each part can be absent without
        // affecting the others.
        struct UserData {
            GameLogic::UserWallet::RowPtr Wallet;
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            std::optional<GameLogic::UserArmor::RowList> Armors;
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
        };
        std::optional<UserData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(EquipmentReinforcementApiResponse, (Api::Response), (Data), (), ())
};

// Fields are found through this list, so one added to the struct must be added here as well.
BOOST_DESCRIBE_STRUCT(EquipmentReinforcementApiResponse::ResponseData::UserData, (),
                      (Wallet, Weapons, Armors, EquipmentDropCount))
BOOST_DESCRIBE_STRUCT(EquipmentReinforcementApiResponse::ResponseData, (), (User))

} // namespace Api

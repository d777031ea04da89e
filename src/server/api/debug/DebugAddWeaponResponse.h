/*
 * Models the reply shared by the two weapon requests as nested structs, described for reflection.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserWeapon.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Debug/AddWeapon" and "Debug/AddWeaponRarityAll": the weapons and the drop counter.
class DebugAddWeaponResponse final : public Response {
public:
    struct ResponseData {
        struct UserResponseData {
            // Optional, so a list that is absent can be told from one that is present but empty.
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
        };
        std::optional<UserResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    // The lists are the bases, then the public, protected and private members; only Data is
    // described.
    BOOST_DESCRIBE_CLASS(DebugAddWeaponResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(DebugAddWeaponResponse::ResponseData::UserResponseData, (), (Weapons, EquipmentDropCount))
BOOST_DESCRIBE_STRUCT(DebugAddWeaponResponse::ResponseData, (), (User))

} // namespace Api

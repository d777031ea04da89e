/*
 * Declares a reply whose tables sit under Data and User, and describes each level to
 * Boost.Describe so that generic code can walk it by member name.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserWeapon.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/UserPresent.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Debug/AddDebugPresent": the equipment, the drop counter and the present box after the debug presents.
class DebugAddPresentResponse final : public Response {
public:
    struct ResponseData {
        struct UserResponseData {
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            // Each list is optional by itself, so a reply can carry presents and no armour.
            std::optional<GameLogic::UserArmor::RowList> Armors;
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
            std::optional<GameLogic::UserPresent::RowList> Presents;
        };
        std::optional<UserResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    // Names Response as the base, so that reflection can reach its described members as well.
    BOOST_DESCRIBE_CLASS(DebugAddPresentResponse, (Api::Response), (Data), (), ())
};

// Stands at namespace scope after the class, because the nested types must be complete and
// Boost.Describe looks in their namespace.
BOOST_DESCRIBE_STRUCT(DebugAddPresentResponse::ResponseData::UserResponseData, (),
                      (Weapons, Armors, EquipmentDropCount, Presents))
BOOST_DESCRIBE_STRUCT(DebugAddPresentResponse::ResponseData, (), (User))

} // namespace Api

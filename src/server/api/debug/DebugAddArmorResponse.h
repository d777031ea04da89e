/*
 * Models the reply as nested optional parts and describes them to Boost.Describe, so that generic
 * code can find the fields by name.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Debug/AddArmor" and "Debug/AddArmorRarityAll": the armour and the drop counter.
class DebugAddArmorResponse final : public Response {
public:
    struct ResponseData {
        struct UserResponseData {
            // The optional keeps a list that is absent apart from one that is present but empty.
            std::optional<GameLogic::UserArmor::RowList> Armors;
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
        };
        std::optional<UserResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(DebugAddArmorResponse, (Api::Response), (Data), (), ())
};

// A new member must be added to this list too, or code that reflects over the struct will not see
// it.
BOOST_DESCRIBE_STRUCT(DebugAddArmorResponse::ResponseData::UserResponseData, (), (Armors, EquipmentDropCount))
BOOST_DESCRIBE_STRUCT(DebugAddArmorResponse::ResponseData, (), (User))

} // namespace Api

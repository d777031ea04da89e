/*
 * Models the unit experience reply as nested structs and describes their members to
 * Boost.Describe.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/UserUnit.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Debug/AddUnitExp": the units after the experience.
class DebugAddUnitExpApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserResponseData {
            std::optional<GameLogic::UserUnit::RowList> Units;
        };
        std::optional<UserResponseData> User;
    };

    // Import changes nothing while this or the User inside it is empty.
    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(DebugAddUnitExpApiResponse, (Api::Response), (Data), (), ())
};

// A member added to a struct must be listed here too, or reflection does not see it.
BOOST_DESCRIBE_STRUCT(DebugAddUnitExpApiResponse::ResponseData::UserResponseData, (), (Units))
BOOST_DESCRIBE_STRUCT(DebugAddUnitExpApiResponse::ResponseData, (), (User))

} // namespace Api

/*
 * Holds the reply as nested optionals, so a missing level stays distinct from an empty list, and
 * Import can test each level before it reads the next.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/UserMyset.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Myset/Update": every Myset as the server now holds it.
class MysetUpdateApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            std::optional<GameLogic::UserMyset::RowList> Mysets;
        };
        std::optional<UserData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(MysetUpdateApiResponse, (Api::Response), (Data), (), ())
};

// These stand in the namespace of the structs because Boost.Describe finds descriptions by
// argument-dependent lookup.
BOOST_DESCRIBE_STRUCT(MysetUpdateApiResponse::ResponseData::UserData, (), (Mysets))
BOOST_DESCRIBE_STRUCT(MysetUpdateApiResponse::ResponseData, (), (User))

} // namespace Api

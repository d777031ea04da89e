/*
 * Mirrors the reply's nesting of Data, User and Mysets, so that the JSON reader can fill it by
 * field name before Import passes the rows on.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/UserMyset.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Myset/SetMain": every Myset, the new main one marked.
class MysetSetMainApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            std::optional<GameLogic::UserMyset::RowList> Mysets;
        };
        std::optional<UserData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(MysetSetMainApiResponse, (Api::Response), (Data), (), ())
};

// The nested structs need descriptions of their own, and member names must equal the JSON keys:
// renaming one changes what is read.
BOOST_DESCRIBE_STRUCT(MysetSetMainApiResponse::ResponseData::UserData, (), (Mysets))
BOOST_DESCRIBE_STRUCT(MysetSetMainApiResponse::ResponseData, (), (User))

} // namespace Api

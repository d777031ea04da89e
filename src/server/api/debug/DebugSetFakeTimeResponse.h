#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Debug/SetFakeTime": nothing to import; its envelope sets the server clock as every reply does.
class DebugSetFakeTimeResponse final : public Response {
public:
    struct ResponseData {
        struct UserResponseData {};
        std::optional<UserResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(DebugSetFakeTimeResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(DebugSetFakeTimeResponse::ResponseData::UserResponseData, (), ())
BOOST_DESCRIBE_STRUCT(DebugSetFakeTimeResponse::ResponseData, (), (User))

} // namespace Api

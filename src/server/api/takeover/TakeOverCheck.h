#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/reply/Response.h"
#include "server/api/takeover/TakeOverCheckUserData.h"

namespace Api {

// The reply of "User/TakeOver/Check"; it writes no table.
class TakeOverCheck final : public Response {
public:
    std::optional<TakeOverCheckUserData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(TakeOverCheck, (Api::Response), (Data), (), ())
};

} // namespace Api

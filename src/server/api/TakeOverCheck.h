#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/Response.h"
#include "server/api/TakeOverCheckUserData.h"

namespace Api {

// The reply of "User/TakeOver/Check"; it writes no table.
class TakeOverCheck final : public Response {
public:
    std::optional<TakeOverCheckUserData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(TakeOverCheck, (Api::Response), (Data), (), ())
};

} // namespace Api

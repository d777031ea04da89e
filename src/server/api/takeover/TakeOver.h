#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/reply/Response.h"
#include "server/api/takeover/TakeOverUser.h"

namespace Api {

// The reply of "User/TakeOver"; it writes no table.
class TakeOver final : public Response {
public:
    std::optional<TakeOverUser> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(TakeOver, (Api::Response), (Data), (), ())
};

} // namespace Api

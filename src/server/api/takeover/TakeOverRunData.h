#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/reply/Response.h"
#include "server/api/takeover/TakeOverUserData.h"

namespace Api {

// The reply of "User/TakeOver/Run"; the caller stores the identity, no table is written.
class TakeOverRunData final : public Response {
public:
    std::optional<TakeOverUserData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(TakeOverRunData, (Api::Response), (Data), (), ())
};

} // namespace Api

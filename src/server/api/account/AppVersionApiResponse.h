#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/account/AppVersionData.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Masterdata/AppVersion"; the title's version check reads it, no table is written.
class AppVersionApiResponse final : public Response {
public:
    std::optional<AppVersionData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(AppVersionApiResponse, (Api::Response), (Data), (), ())
};

} // namespace Api

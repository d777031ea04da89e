#pragma once
#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Profile/Stats": one display line per statistic. Nothing is stored; the
// profile screen reads the reply.
class StatsApiResponse final : public Response {
public:
    struct Stats {
        std::string Description;

        const std::string& GetDescription() const { return Description; }
    };
    struct StatsResponseData {
        std::vector<StatsApiResponse::Stats> Stats;
    };

    std::optional<StatsResponseData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(StatsApiResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(StatsApiResponse::Stats, (), (Description))
BOOST_DESCRIBE_STRUCT(StatsApiResponse::StatsResponseData, (), (Stats))

} // namespace Api

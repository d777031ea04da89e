#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/home/HomeBannerData.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Home/Banner". Nothing is stored; the home screen reads the reply.
class HomeBannerResponse final : public Response {
public:
    std::optional<HomeBannerData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(HomeBannerResponse, (Api::Response), (Data), (), ())
};

} // namespace Api

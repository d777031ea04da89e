#pragma once
#include <boost/describe/class.hpp>
#include <vector>

#include "server/api/home/HomeBanner.h"

namespace Api {

// The "Data" of the "Home/Banner" reply.
struct HomeBannerData {
    std::vector<Api::HomeBanner> HomeBanner;
};

BOOST_DESCRIBE_STRUCT(HomeBannerData, (), (HomeBanner))

} // namespace Api

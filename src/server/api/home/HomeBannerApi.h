#pragma once
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Home/Banner" (GET, no query): the banners of the home screen.
class HomeBannerApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Home/Banner";

    HomeBannerApi();
};

} // namespace Api

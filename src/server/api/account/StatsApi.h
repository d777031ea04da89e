#pragma once
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Profile/Stats" (GET, no query): the player's statistics, ready for display.
class StatsApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Profile/Stats";

    StatsApi();
};

} // namespace Api

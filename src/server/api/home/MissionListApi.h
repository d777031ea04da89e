#pragma once
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Mission" (GET, no query): the three mission lists with their progress.
class MissionListApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Mission";

    MissionListApi();
};

} // namespace Api

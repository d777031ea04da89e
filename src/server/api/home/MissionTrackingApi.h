#pragma once
#include <string_view>

#include "gamedata/master/MissionTrackingType.h"
#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Mission/Tracking" (GET, query "MissionType"): counts one tracked action towards the
// missions and answers with the three mission lists.
class MissionTrackingApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Mission/Tracking";

    explicit MissionTrackingApi(GameLogic::MissionTrackingType::Type trackingType);
};

} // namespace Api

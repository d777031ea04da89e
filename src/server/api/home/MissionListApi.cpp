/*
 * Sets up the mission list request, whose reply parser MissionTrackingApi uses too.
 */
#include "server/api/home/MissionListApi.h"

#include "server/api/home/MissionListResponseParser.h"

namespace Api {

MissionListApi::MissionListApi() {
    SetEndpoint(ConnectType::Get, API_URL, std::make_shared<MissionListResponseParser>());
}

} // namespace Api

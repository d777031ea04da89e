/*
 * Sets up a GET request to API_URL whose reply MissionListResponseParser reads.
 */
#include "server/api/MissionListApi.h"

#include "server/api/MissionListResponseParser.h"

namespace Api {

MissionListApi::MissionListApi() {
    SetEndpoint(ConnectType::Get, API_URL, std::make_shared<MissionListResponseParser>());
}

} // namespace Api

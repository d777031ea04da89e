/*
 * Sets up the tracking request, with the tracked action as its one parameter and the mission list
 * parser for its reply.
 */
#include "server/api/home/MissionTrackingApi.h"

#include "server/api/home/MissionListResponseParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

MissionTrackingApi::MissionTrackingApi(GameLogic::MissionTrackingType::Type trackingType) {
    SetEndpoint(ConnectType::Get, API_URL, std::make_shared<MissionListResponseParser>());
    m_connectData->Parameters = ParameterMap{{"MissionType", RequestField::FromEnum(trackingType)}};
}

} // namespace Api

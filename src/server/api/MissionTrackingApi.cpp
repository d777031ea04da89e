/*
 * Prepares a GET request that reports one mission tracking type, filling in the connect data field
 * by field.
 */
#include "server/api/MissionTrackingApi.h"

#include "app/config/ConfigApi.h"
#include "server/api/MissionListResponseParser.h"
#include "server/api/RequestField.h"
#include "server/api/ResponseCheck.h"

namespace Api {

MissionTrackingApi::MissionTrackingApi(GameLogic::MissionTrackingType::Type trackingType) {
    m_connectData->ConnectType = ConnectType::Get;
    m_connectData->Url = App::ConfigApi::CreateUrl(API_URL);
    m_connectData->Parameters = ParameterMap{{"MissionType", RequestField::FromEnum(trackingType)}};
    // Shares the parser of the mission list request, so the reply is read into a
    // MissionListApiResponse as well.
    m_connectData->ResponseParser = std::make_shared<MissionListResponseParser>();
    m_connectData->ResponseCheck = std::make_shared<ResponseCheck>();
}

} // namespace Api

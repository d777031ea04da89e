#include "server/api/MissionListApi.h"

#include "app/config/ConfigApi.h"
#include "server/api/MissionListResponseParser.h"
#include "server/api/ResponseCheck.h"

namespace Api {

MissionListApi::MissionListApi() {
    m_connectData->ConnectType = ConnectType::Get;
    m_connectData->Url = App::ConfigApi::CreateUrl(API_URL);
    m_connectData->Parameters.reset();
    m_connectData->ResponseParser = std::make_shared<MissionListResponseParser>();
    m_connectData->ResponseCheck = std::make_shared<ResponseCheck>();
}

} // namespace Api

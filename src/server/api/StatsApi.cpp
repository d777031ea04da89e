#include "server/api/StatsApi.h"

#include "app/config/ConfigApi.h"
#include "server/api/ResponseCheck.h"
#include "server/api/StatsResponseParser.h"

namespace Api {

StatsApi::StatsApi() {
    m_connectData->ConnectType = ConnectType::Get;
    m_connectData->Url = App::ConfigApi::CreateUrl(API_URL);
    m_connectData->Parameters.reset();
    m_connectData->ResponseParser = std::make_shared<StatsResponseParser>();
    m_connectData->ResponseCheck = std::make_shared<ResponseCheck>();
}

} // namespace Api

#include "server/api/NoticeReadAllApi.h"

#include "app/config/ConfigApi.h"
#include "server/api/NoticeReadAllApiResponseParser.h"
#include "server/api/ResponseCheck.h"

namespace Api {

NoticeReadAllApi::NoticeReadAllApi() {
    m_connectData->ConnectType = ConnectType::Get;
    m_connectData->Url = App::ConfigApi::CreateUrl(API_URL);
    m_connectData->Parameters.reset();
    m_connectData->ResponseParser = std::make_shared<NoticeReadAllApiResponseParser>();
    m_connectData->ResponseCheck = std::make_shared<ResponseCheck>();
}

} // namespace Api

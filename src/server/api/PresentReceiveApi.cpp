/*
 * Prepares the POST request that receives one or several presents; both constructors go through
 * the same helper.
 */
#include "server/api/PresentReceiveApi.h"

#include "app/config/ConfigApi.h"
#include "server/api/PresentReceiveResponseParser.h"
#include "server/api/RequestField.h"
#include "server/api/ResponseCheck.h"

namespace Api {

// A single id is sent as a list of one. The span views the by-value parameter, which lives until
// the constructor ends, long enough for the helper to read it.
PresentReceiveApi::PresentReceiveApi(int32_t presentId) { MakePresentRecieveApi(std::span<const int32_t>(&presentId, 1)); }

PresentReceiveApi::PresentReceiveApi(std::span<const int32_t> presentIds) { MakePresentRecieveApi(presentIds); }

void PresentReceiveApi::MakePresentRecieveApi(std::span<const int32_t> presentIds) {
    m_connectData->ConnectType = ConnectType::Post;
    m_connectData->Url = App::ConfigApi::CreateUrl(API_URL);
    m_connectData->Parameters = ParameterMap{{"Id", RequestField::FromList(presentIds)}};
    m_connectData->ResponseParser = std::make_shared<PresentReceiveResponseParser>();
    m_connectData->ResponseCheck = std::make_shared<ResponseCheck>();
}

} // namespace Api

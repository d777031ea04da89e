/*
 * Prepares the POST request that changes the player's name, filling in the connect data field by
 * field.
 */
#include "server/api/ProfileChangeNameApi.h"

#include "app/config/ConfigApi.h"
#include "server/api/ProfileChangeNameResponseParser.h"
#include "server/api/ResponseCheck.h"

namespace Api {

ProfileChangeNameApi::ProfileChangeNameApi(const std::string& playerName) {
    m_connectData->ConnectType = ConnectType::Post;
    m_connectData->Url = App::ConfigApi::CreateUrl(API_URL);
    // The name is already text, so it goes in unchanged, without a RequestField conversion.
    m_connectData->Parameters = ParameterMap{{"PlayerName", playerName}};
    m_connectData->ResponseParser = std::make_shared<ProfileChangeNameResponseParser>();
    m_connectData->ResponseCheck = std::make_shared<ResponseCheck>();
}

} // namespace Api

/*
 * Sets up the rename POST with its parser and puts the given name, unaltered, in the only field.
 */
#include "server/api/account/ProfileChangeNameApi.h"

#include "server/api/account/ProfileChangeNameResponseParser.h"

namespace Api {

ProfileChangeNameApi::ProfileChangeNameApi(const std::string& playerName) {
    SetEndpoint(ConnectType::Post, API_URL, std::make_shared<ProfileChangeNameResponseParser>());
    m_connectData->Parameters = ParameterMap{{"PlayerName", playerName}};
}

} // namespace Api

/*
 * Sets up the request that carries out the transfer. It sends the same two parameters as the check
 * request, but its reply is parsed as TakeOverRunData; errors follow the shared transfer policy.
 */
#include "server/api/takeover/TakeOverRunApi.h"

#include "server/api/takeover/TakeOverRunResponse.h"
#include "server/api/takeover/TakeOverResponseCheck.h"

namespace Api {

TakeOverRunApi::TakeOverRunApi(std::string userId, std::string password) {
    m_connectData->Parameters = ParameterMap{{"UserId", std::move(userId)}, {"Password", std::move(password)}};
}

std::shared_ptr<ResponseParser> TakeOverRunApi::GetResponseParser() const {
    return std::make_shared<TakeOverRunResponse>();
}

std::shared_ptr<ResponseCheck> TakeOverRunApi::GetResponseCheck() const {
    return std::make_shared<TakeOverResponseCheck>();
}

} // namespace Api

/*
 * Sets up the request that looks up an account by user id and transfer password. Both strings go
 * into the parameters unchanged, with no test for empty input, and errors follow the shared
 * transfer policy.
 */
#include "server/api/takeover/TakeOverCheckApi.h"

#include "server/api/takeover/TakeOverCheckResponse.h"
#include "server/api/takeover/TakeOverResponseCheck.h"

namespace Api {

TakeOverCheckApi::TakeOverCheckApi(std::string userId, std::string password) {
    m_connectData->Parameters = ParameterMap{{"UserId", std::move(userId)}, {"Password", std::move(password)}};
}

std::shared_ptr<ResponseParser> TakeOverCheckApi::GetResponseParser() const {
    return std::make_shared<TakeOverCheckResponse>();
}

std::shared_ptr<ResponseCheck> TakeOverCheckApi::GetResponseCheck() const {
    return std::make_shared<TakeOverResponseCheck>();
}

} // namespace Api

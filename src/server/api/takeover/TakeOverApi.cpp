/*
 * Sets up the password-issuing request: it carries no parameters, its reply is parsed as TakeOver,
 * and errors go through the policy shared by the transfer endpoints.
 */
#include "server/api/takeover/TakeOverApi.h"

#include "server/api/takeover/TakeOverResponse.h"
#include "server/api/takeover/TakeOverResponseCheck.h"

namespace Api {

TakeOverApi::TakeOverApi() { m_connectData->Parameters.reset(); }

std::shared_ptr<ResponseParser> TakeOverApi::GetResponseParser() const { return std::make_shared<TakeOverResponse>(); }

std::shared_ptr<ResponseCheck> TakeOverApi::GetResponseCheck() const {
    return std::make_shared<TakeOverResponseCheck>();
}

} // namespace Api

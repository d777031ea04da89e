/*
 * Clears the parameters of the field-less user GET and makes a new parser per call.
 */
#include "server/api/account/UserApi.h"

#include "server/api/account/UserResponseParser.h"

namespace Api {

UserApi::UserApi() { m_connectData->Parameters.reset(); }

std::shared_ptr<ResponseParser> UserApi::GetResponseParser() const { return std::make_shared<UserResponseParser>(); }

} // namespace Api

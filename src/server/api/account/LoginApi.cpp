/*
 * Clears the parameters of the field-less login GET and makes a new parser per call.
 */
#include "server/api/account/LoginApi.h"

#include "server/api/account/LoginResponseParser.h"

namespace Api {

LoginApi::LoginApi() { m_connectData->Parameters.reset(); }

std::shared_ptr<ResponseParser> LoginApi::GetResponseParser() const { return std::make_shared<LoginResponseParser>(); }

} // namespace Api

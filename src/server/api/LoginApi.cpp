/*
 * Makes a request that carries no parameters and has its reply read by LoginResponseParser.
 */
#include "server/api/LoginApi.h"

#include "server/api/LoginResponseParser.h"

namespace Api {

LoginApi::LoginApi() { m_connectData->Parameters.reset(); }

std::shared_ptr<ResponseParser> LoginApi::GetResponseParser() const { return std::make_shared<LoginResponseParser>(); }

} // namespace Api

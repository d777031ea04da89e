/*
 * Makes a request that carries no parameters and has its reply read by
 * AppVersionApiResponseParser.
 */
#include "server/api/AppVersionApi.h"

#include "server/api/AppVersionApiResponseParser.h"

namespace Api {

AppVersionApi::AppVersionApi() { m_connectData->Parameters.reset(); }

std::shared_ptr<ResponseParser> AppVersionApi::GetResponseParser() const {
    return std::make_shared<AppVersionApiResponseParser>();
}

} // namespace Api

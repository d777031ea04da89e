/*
 * Clears the request parameters, as this GET has no fields, and makes a new parser per call.
 */
#include "server/api/account/AppVersionApi.h"

#include "server/api/account/AppVersionApiResponseParser.h"

namespace Api {

AppVersionApi::AppVersionApi() { m_connectData->Parameters.reset(); }

std::shared_ptr<ResponseParser> AppVersionApi::GetResponseParser() const {
    return std::make_shared<AppVersionApiResponseParser>();
}

} // namespace Api

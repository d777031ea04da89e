/*
 * Sets up the profile statistics GET with its parser; no parameters are set.
 */
#include "server/api/account/StatsApi.h"

#include "server/api/account/StatsResponseParser.h"

namespace Api {

StatsApi::StatsApi() { SetEndpoint(ConnectType::Get, API_URL, std::make_shared<StatsResponseParser>()); }

} // namespace Api

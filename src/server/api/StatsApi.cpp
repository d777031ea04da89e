/*
 * Sets up the statistics request as a GET with its parser.
 */
#include "server/api/StatsApi.h"

#include "server/api/StatsResponseParser.h"

namespace Api {

StatsApi::StatsApi() {
    SetEndpoint(ConnectType::Get, API_URL, std::make_shared<StatsResponseParser>());
}

} // namespace Api

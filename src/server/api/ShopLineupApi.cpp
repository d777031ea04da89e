/*
 * Sets up the shop lineup request as a GET with its own parser.
 */
#include "server/api/ShopLineupApi.h"

#include "server/api/ShopLineupResponseParser.h"

namespace Api {

ShopLineupApi::ShopLineupApi() {
    SetEndpoint(Api::ConnectType::Get, API_URL, std::make_shared<ShopLineupResponseParser>());
}

} // namespace Api

/*
 * Sets up the GET request for the store lineups, without parameters, and attaches their reply
 * parser.
 */
#include "server/api/shop/ShopStoreItemLineupApi.h"

#include "server/api/shop/ShopStoreItemLineupResponseParser.h"

namespace Api {

ShopStoreItemLineupApi::ShopStoreItemLineupApi() {
    SetEndpoint(Api::ConnectType::Get, API_URL, std::make_shared<ShopStoreItemLineupResponseParser>());
}

} // namespace Api

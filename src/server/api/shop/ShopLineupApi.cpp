#include "server/api/shop/ShopLineupApi.h"

#include "server/api/shop/ShopLineupResponseParser.h"

namespace Api {

ShopLineupApi::ShopLineupApi() {
    SetEndpoint(Api::ConnectType::Get, API_URL, std::make_shared<ShopLineupResponseParser>());
}

} // namespace Api

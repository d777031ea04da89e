/*
 * Sets up the lineup request as a GET without parameters, parsed by GachaParser.
 */
#include "server/api/gacha/GachaShopLineupApi.h"

#include "server/api/gacha/GachaParser.h"

namespace Api {

GachaShopLineupApi::GachaShopLineupApi() {
    SetEndpoint(Api::ConnectType::Get, API_URL, std::make_shared<Gacha::GachaParser>());
}

} // namespace Api

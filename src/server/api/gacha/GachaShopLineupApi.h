#pragma once
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Gacha/ShopLineup" (GET): the gacha lineups with their roll options and featured pieces.
class GachaShopLineupApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Gacha/ShopLineup";

    GachaShopLineupApi();
};

} // namespace Api

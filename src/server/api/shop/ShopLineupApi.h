#pragma once
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Shop/ItemLineup" (GET): the lineups of the shop that sells items for diamonds or gold tickets.
class ShopLineupApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Shop/ItemLineup";

    ShopLineupApi();
};

} // namespace Api

#pragma once
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Shop/StoreItemLineup" (GET): the real-money lineups of the store (diamonds and packs).
class ShopStoreItemLineupApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Shop/StoreItemLineup";

    ShopStoreItemLineupApi();
};

} // namespace Api

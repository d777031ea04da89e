#pragma once
#include <cstdint>
#include <string_view>

#include "gamedata/master/KindInformation.h"
#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Shop/ItemLineup/Purchase" (POST): buys an amount of an item-shop lineup, paid in the currency of the cost kind
// (diamonds or gold tickets); the items go to the present box.
class ShopLineupPurchaseApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Shop/ItemLineup/Purchase";

    ShopLineupPurchaseApi(int32_t lineupId, GameLogic::KindInformation::Kind costKind, int32_t amount);
};

} // namespace Api

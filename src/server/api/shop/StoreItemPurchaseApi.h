#pragma once
#include <string>
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Shop/StoreItemLineup/Purchase" (POST): hands the purchase service's receipt to the game server, which checks it with
// the store and delivers the lineup. The receipt is a secret: it goes to the server only and the
// connector leaves its value out of the log.
class StoreItemPurchaseApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Shop/StoreItemLineup/Purchase";

    explicit StoreItemPurchaseApi(const std::string& receipt);
};

} // namespace Api

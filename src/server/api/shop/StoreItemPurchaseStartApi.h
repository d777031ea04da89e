#pragma once
#include <cstdint>
#include <string_view>

#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Shop/StoreItemLineup/Purchase/Start" (POST): announces a store purchase of a lineup; the platform purchase starts only after
// it succeeds.
class StoreItemPurchaseStartApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Shop/StoreItemLineup/Purchase/Start";

    explicit StoreItemPurchaseStartApi(int32_t lineupId);
};

} // namespace Api

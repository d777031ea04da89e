#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/PurchaseFailureReason.h"
#include "server/api/connector/AbstractApi.h"

namespace Api {

// "Shop/StoreItemLineup/Purchase/Fail" (POST): reports a store purchase that the purchase service failed, with its reason.
class StoreItemPurchaseFailApi final : public AbstractApi {
public:
    static constexpr std::string_view API_URL = "Shop/StoreItemLineup/Purchase/Fail";

    StoreItemPurchaseFailApi(int32_t lineupId, const std::string& productId, platform::PurchaseFailureReason reason);
};

} // namespace Api

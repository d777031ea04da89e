/*
 * Binds the shared JSON parser to the purchase announcement's reply type and adds nothing else.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/shop/StoreItemPurchaseStartApiResponse.h"

namespace Api {

class StoreItemPurchaseStartApiResponseParser final : public JsonResponseParser<StoreItemPurchaseStartApiResponse> {};

} // namespace Api

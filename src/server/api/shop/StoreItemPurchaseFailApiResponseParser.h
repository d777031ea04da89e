/*
 * Parses the reply to a failure report into StoreItemPurchaseFailApiResponse; all behaviour comes
 * from JsonResponseParser.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/shop/StoreItemPurchaseFailApiResponse.h"

namespace Api {

class StoreItemPurchaseFailApiResponseParser final : public JsonResponseParser<StoreItemPurchaseFailApiResponse> {};

} // namespace Api

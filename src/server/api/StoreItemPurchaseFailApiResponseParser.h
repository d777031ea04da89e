/*
 * Fixes the JSON parser's record type to the store item purchase-fail reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/StoreItemPurchaseFailApiResponse.h"

namespace Api {

class StoreItemPurchaseFailApiResponseParser final : public JsonResponseParser<StoreItemPurchaseFailApiResponse> {};

} // namespace Api

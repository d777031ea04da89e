/*
 * Fixes the JSON parser's record type to the store item purchase-start reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/StoreItemPurchaseStartApiResponse.h"

namespace Api {

class StoreItemPurchaseStartApiResponseParser final : public JsonResponseParser<StoreItemPurchaseStartApiResponse> {};

} // namespace Api

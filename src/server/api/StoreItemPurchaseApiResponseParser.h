/*
 * Fixes the JSON parser's record type to the store item purchase reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/StoreItemPurchaseApiResponse.h"

namespace Api {

class StoreItemPurchaseApiResponseParser final : public JsonResponseParser<StoreItemPurchaseApiResponse> {};

} // namespace Api

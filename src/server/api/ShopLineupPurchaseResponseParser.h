/*
 * Fixes the JSON parser's record type to the shop lineup purchase reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/ShopLineupPurchaseApiResponse.h"

namespace Api {

class ShopLineupPurchaseResponseParser final : public JsonResponseParser<ShopLineupPurchaseApiResponse> {};

} // namespace Api

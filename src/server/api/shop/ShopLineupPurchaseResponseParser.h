/*
 * Parses the JSON purchase reply into ShopLineupPurchaseApiResponse; all behaviour comes from
 * JsonResponseParser.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/shop/ShopLineupPurchaseApiResponse.h"

namespace Api {

class ShopLineupPurchaseResponseParser final : public JsonResponseParser<ShopLineupPurchaseApiResponse> {};

} // namespace Api

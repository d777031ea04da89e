/*
 * Parses the JSON lineup reply into ShopLineupApiResponse; all behaviour comes from
 * JsonResponseParser.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/shop/ShopLineupApiResponse.h"

namespace Api {

class ShopLineupResponseParser final : public JsonResponseParser<ShopLineupApiResponse> {};

} // namespace Api

/*
 * Fixes the JSON parser's record type to the shop lineup reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/ShopLineupApiResponse.h"

namespace Api {

class ShopLineupResponseParser final : public JsonResponseParser<ShopLineupApiResponse> {};

} // namespace Api

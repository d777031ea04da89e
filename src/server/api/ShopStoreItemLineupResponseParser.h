/*
 * Fixes the JSON parser's record type to the store item lineup reply, adding no members.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/ShopStoreItemLineupApiResponse.h"
#include "server/api/ShopStoreItemLineupResponseData.h"

namespace Api {

class ShopStoreItemLineupResponseParser final : public JsonResponseParser<ShopStoreItemLineupApiResponse> {};

} // namespace Api

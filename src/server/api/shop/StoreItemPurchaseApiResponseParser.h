/*
 * Parses the JSON store purchase reply into StoreItemPurchaseApiResponse; all behaviour comes from
 * JsonResponseParser.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/shop/StoreItemPurchaseApiResponse.h"

namespace Api {

class StoreItemPurchaseApiResponseParser final : public JsonResponseParser<StoreItemPurchaseApiResponse> {};

} // namespace Api

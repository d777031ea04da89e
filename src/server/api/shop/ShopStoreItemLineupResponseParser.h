/*
 * Parses the store lineup reply. ShopStoreItemLineupResponseData.h is included because the
 * response header only forward-declares that class.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/shop/ShopStoreItemLineupApiResponse.h"
#include "server/api/shop/ShopStoreItemLineupResponseData.h"

namespace Api {

class ShopStoreItemLineupResponseParser final : public JsonResponseParser<ShopStoreItemLineupApiResponse> {};

} // namespace Api

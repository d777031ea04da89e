/*
 * Binds the shared JSON parser template to the item use reply, with no members added.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/equipment/ItemUseApiApiResponse.h"

namespace Api {

class ItemUseApiApiResponseParser final : public JsonResponseParser<ItemUseApiApiResponse> {};

} // namespace Api

/*
 * Ties the shared JSON parser to ItemUseApiApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/ItemUseApiApiResponse.h"

namespace Api {

class ItemUseApiApiResponseParser final : public JsonResponseParser<ItemUseApiApiResponse> {};

} // namespace Api

/*
 * Ties the shared JSON parser to DungeonBackHomeApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/DungeonBackHomeApiResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DungeonBackHomeParser final : public JsonResponseParser<DungeonBackHomeApiResponse> {};

} // namespace Api

/*
 * Binds the JSON parser template to the reply that ends a run.
 */
#pragma once
#include "server/api/dungeon/DungeonBackHomeApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DungeonBackHomeParser final : public JsonResponseParser<DungeonBackHomeApiResponse> {};

} // namespace Api

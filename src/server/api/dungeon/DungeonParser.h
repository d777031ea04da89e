/*
 * Binds the shared JSON parser template to DungeonApiResponse, with no members added.
 */
#pragma once
#include "server/api/dungeon/DungeonApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DungeonParser final : public JsonResponseParser<DungeonApiResponse> {};

} // namespace Api

/*
 * Binds the shared JSON parser template to the death reply, with no members added.
 */
#pragma once
#include "server/api/dungeon/DungeonDeathApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DungeonDeathParser final : public JsonResponseParser<DungeonDeathApiResponse> {};

} // namespace Api

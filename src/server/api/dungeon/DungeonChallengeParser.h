/*
 * Binds the shared JSON parser template to the dungeon challenge reply and adds no members.
 */
#pragma once
#include "server/api/dungeon/DungeonChallengeApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DungeonChallengeParser final : public JsonResponseParser<DungeonChallengeApiResponse> {};

} // namespace Api

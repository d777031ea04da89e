/*
 * Ties the shared JSON parser to DungeonChallengeApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/DungeonChallengeApiResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DungeonChallengeParser final : public JsonResponseParser<DungeonChallengeApiResponse> {};

} // namespace Api

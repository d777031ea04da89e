/*
 * Ties the shared JSON parser to DungeonAdRewardLotApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/DungeonAdRewardLotApiResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DungeonAdRewardLotParser final : public JsonResponseParser<DungeonAdRewardLotApiResponse> {};

} // namespace Api

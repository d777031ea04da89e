/*
 * Binds the JSON parser template to the drawn reward's reply, nothing more.
 */
#pragma once
#include "server/api/dungeon/DungeonAdRewardLotApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DungeonAdRewardLotParser final : public JsonResponseParser<DungeonAdRewardLotApiResponse> {};

} // namespace Api

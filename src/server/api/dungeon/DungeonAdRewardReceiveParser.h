/*
 * Binds the JSON parser template to the reward claim's reply, nothing more.
 */
#pragma once
#include "server/api/dungeon/DungeonAdRewardReceiveApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DungeonAdRewardReceiveParser final : public JsonResponseParser<DungeonAdRewardReceiveApiResponse> {};

} // namespace Api

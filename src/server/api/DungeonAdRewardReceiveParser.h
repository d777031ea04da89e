/*
 * Ties the shared JSON parser to DungeonAdRewardReceiveApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/DungeonAdRewardReceiveApiResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DungeonAdRewardReceiveParser final : public JsonResponseParser<DungeonAdRewardReceiveApiResponse> {};

} // namespace Api

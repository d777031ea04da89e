/*
 * Ties the shared JSON parser to DungeonDeathApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/DungeonDeathApiResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DungeonDeathParser final : public JsonResponseParser<DungeonDeathApiResponse> {};

} // namespace Api

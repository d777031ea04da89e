/*
 * Ties the shared JSON parser to DungeonApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/DungeonApiResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DungeonParser final : public JsonResponseParser<DungeonApiResponse> {};

} // namespace Api

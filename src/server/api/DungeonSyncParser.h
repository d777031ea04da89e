/*
 * Ties the shared JSON parser to DungeonSyncApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/DungeonSyncApiResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DungeonSyncParser final : public JsonResponseParser<DungeonSyncApiResponse> {};

} // namespace Api

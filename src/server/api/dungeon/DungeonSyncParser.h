/*
 * Binds the shared JSON parser template to the sync reply, with no members added.
 */
#pragma once
#include "server/api/dungeon/DungeonSyncApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DungeonSyncParser final : public JsonResponseParser<DungeonSyncApiResponse> {};

} // namespace Api

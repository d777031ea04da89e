/*
 * Builds the dungeon death request and chooses both the parser and the check for its reply.
 */
#include "server/api/DungeonDeathApi.h"

#include "server/api/DungeonResponseCheck.h"
#include "server/api/DungeonDeathParser.h"

namespace Api {

// The flag travels as text: true is sent as "1", false as "0".
DungeonDeathApi::DungeonDeathApi(bool useItem) { m_connectData->Parameters = ParameterMap{{"UseItem", useItem ? "1" : "0"}}; }

std::shared_ptr<ResponseParser> DungeonDeathApi::GetResponseParser() const { return std::make_shared<DungeonDeathParser>(); }

std::shared_ptr<ResponseCheck> DungeonDeathApi::GetResponseCheck() const { return std::make_shared<DungeonResponseCheck>(); }

} // namespace Api

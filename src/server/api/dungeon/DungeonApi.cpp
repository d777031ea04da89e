/*
 * Builds the dungeon list request; resetting the field map leaves it with no parameters.
 */
#include "server/api/dungeon/DungeonApi.h"

#include "server/api/dungeon/DungeonParser.h"

namespace Api {

DungeonApi::DungeonApi() { m_connectData->Parameters.reset(); }

std::shared_ptr<ResponseParser> DungeonApi::GetResponseParser() const { return std::make_shared<DungeonParser>(); }

} // namespace Api

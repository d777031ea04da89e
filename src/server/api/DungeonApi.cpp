/*
 * Makes a request that carries no parameters and has its reply read by DungeonParser.
 */
#include "server/api/DungeonApi.h"

#include "server/api/DungeonParser.h"

namespace Api {

DungeonApi::DungeonApi() { m_connectData->Parameters.reset(); }

std::shared_ptr<ResponseParser> DungeonApi::GetResponseParser() const { return std::make_shared<DungeonParser>(); }

} // namespace Api

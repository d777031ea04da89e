/*
 * Builds the death request of a dungeon run: the constructor fills the one parameter, and the two
 * factories supply the reply parser and the error policy.
 */
#include "server/api/dungeon/DungeonDeathApi.h"

#include "server/api/dungeon/DungeonResponseCheck.h"
#include "server/api/dungeon/DungeonDeathParser.h"

namespace Api {

DungeonDeathApi::DungeonDeathApi(bool useItem) {
    m_connectData->Parameters = ParameterMap{{"UseItem", useItem ? "1" : "0"}};
}

std::shared_ptr<ResponseParser> DungeonDeathApi::GetResponseParser() const {
    return std::make_shared<DungeonDeathParser>();
}

// Replaces the default check, so dungeon data codes lead back to the title.
std::shared_ptr<ResponseCheck> DungeonDeathApi::GetResponseCheck() const {
    return std::make_shared<DungeonResponseCheck>();
}

} // namespace Api

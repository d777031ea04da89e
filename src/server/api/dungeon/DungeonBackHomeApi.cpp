/*
 * Builds the request that ends a run and gives it a dungeon response check besides its parser.
 */
#include "server/api/dungeon/DungeonBackHomeApi.h"

#include "server/api/dungeon/DungeonResponseCheck.h"
#include "server/api/dungeon/DungeonBackHomeParser.h"

namespace Api {

DungeonBackHomeApi::DungeonBackHomeApi(int32_t lastFloor, bool isDeath, bool useTicket) {
    // Numbers and flags become text: floor 12, died, no ticket gives LastFloor 12, IsDeath 1,
    // UseTicket 0.
    m_connectData->Parameters = ParameterMap{{"LastFloor", std::to_string(lastFloor)},
                                             {"IsDeath", isDeath ? "1" : "0"},
                                             {"UseTicket", useTicket ? "1" : "0"}};
}

std::shared_ptr<ResponseParser> DungeonBackHomeApi::GetResponseParser() const {
    return std::make_shared<DungeonBackHomeParser>();
}

std::shared_ptr<ResponseCheck> DungeonBackHomeApi::GetResponseCheck() const {
    return std::make_shared<DungeonResponseCheck>();
}

} // namespace Api

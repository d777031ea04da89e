/*
 * Builds the request that starts a run, sending both ids as decimal text.
 */
#include "server/api/dungeon/DungeonChallengeApi.h"

#include "server/api/dungeon/DungeonResponseCheck.h"
#include "server/api/dungeon/DungeonChallengeParser.h"

namespace Api {

DungeonChallengeApi::DungeonChallengeApi(int32_t dungeonId, int32_t mysetId) {
    m_connectData->Parameters =
        ParameterMap{{"DungeonId", std::to_string(dungeonId)}, {"MysetId", std::to_string(mysetId)}};
}

std::shared_ptr<ResponseParser> DungeonChallengeApi::GetResponseParser() const {
    return std::make_shared<DungeonChallengeParser>();
}

std::shared_ptr<ResponseCheck> DungeonChallengeApi::GetResponseCheck() const {
    // The same check type is used by DungeonBackHomeApi, so a change to it affects both starting
    // and ending a run.
    return std::make_shared<DungeonResponseCheck>();
}

} // namespace Api

/*
 * Packs three history texts and one display flag into the sync request, then names the parser and
 * the error policy for its reply.
 */
#include "server/api/dungeon/DungeonSyncApi.h"

#include "server/api/dungeon/DungeonResponseCheck.h"
#include "server/api/dungeon/DungeonSyncParser.h"

namespace Api {

DungeonSyncApi::DungeonSyncApi(std::string dungeonHistory, std::string actionHistory, std::string missionHistory,
                               bool show) {
    // The texts go in as the caller built them; nothing here parses or checks them.
    m_connectData->Parameters = ParameterMap{{"Data", std::move(dungeonHistory)},
                                             {"Check", std::move(actionHistory)},
                                             {"Mission", std::move(missionHistory)}};
    // One flag drives all three settings, so a silent sync cannot show a retry choice or an error
    // dialog on its own.
    m_connectData->IsShowConnecting = show;
    m_connectData->IsShowErrorMessage = show;
    m_connectData->IsRetrySelect = show;
}

std::shared_ptr<ResponseParser> DungeonSyncApi::GetResponseParser() const {
    return std::make_shared<DungeonSyncParser>();
}

std::shared_ptr<ResponseCheck> DungeonSyncApi::GetResponseCheck() const {
    return std::make_shared<DungeonResponseCheck>();
}

} // namespace Api

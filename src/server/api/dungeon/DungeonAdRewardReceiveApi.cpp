/*
 * Builds the request that claims the drawn reward; its fields do not say which reward or floor is
 * meant.
 */
#include "server/api/dungeon/DungeonAdRewardReceiveApi.h"

#include "server/api/dungeon/DungeonAdRewardReceiveParser.h"

namespace Api {

DungeonAdRewardReceiveApi::DungeonAdRewardReceiveApi() {
    m_connectData->Parameters = ParameterMap{{"Hoge", "HogeHoge"}};
}

std::shared_ptr<ResponseParser> DungeonAdRewardReceiveApi::GetResponseParser() const {
    return std::make_shared<DungeonAdRewardReceiveParser>();
}

} // namespace Api

/*
 * Builds the silent draw request for one floor: the constructor creates the field map itself and
 * then turns off the three settings that would involve the player.
 */
#include "server/api/dungeon/DungeonAdRewardLotApi.h"

#include "server/api/dungeon/DungeonAdRewardLotParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

DungeonAdRewardLotApi::DungeonAdRewardLotApi(int32_t floor) {
    m_connectData->Parameters = ParameterMap{{"Floor", RequestField::FromInteger(floor)}};
    m_connectData->IsShowConnecting = false;
    m_connectData->IsShowErrorMessage = false;
    m_connectData->IsRetrySelect = false;
}

std::shared_ptr<ResponseParser> DungeonAdRewardLotApi::GetResponseParser() const {
    return std::make_shared<DungeonAdRewardLotParser>();
}

} // namespace Api

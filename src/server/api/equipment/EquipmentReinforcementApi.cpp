/*
 * Builds the request that reinforces one piece of equipment and names the parser for its reply. It
 * sets no response check of its own.
 */
#include "server/api/equipment/EquipmentReinforcementApi.h"

#include "server/api/equipment/EquipmentReinforcementApiResponsePaser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

EquipmentReinforcementApi::EquipmentReinforcementApi(int32_t dropCount, GameLogic::KindInformation::Kind kind,
                                                     int32_t afterLevel) {
    // The level sent is the target, not the number of steps: going from 3 to 5 sends 5.
    m_connectData->Parameters = ParameterMap{{"DropCount", RequestField::FromInteger(dropCount)},
                                             {"Kind", RequestField::FromEnum(kind)},
                                             {"AfterLevel", RequestField::FromInteger(afterLevel)}};
}

std::shared_ptr<ResponseParser> EquipmentReinforcementApi::GetResponseParser() const {
    return std::make_shared<EquipmentReinforcementApiResponsePaser>();
}

} // namespace Api

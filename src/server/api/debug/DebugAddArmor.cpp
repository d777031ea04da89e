/*
 * Writes the numbers into the request's fields as decimal text at construction and supplies the
 * parser for the reply.
 */
#include "server/api/debug/DebugAddArmor.h"

#include "server/api/debug/DebugAddArmorResponseParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

DebugAddArmor::DebugAddArmor(int32_t armorId, int32_t rarity, int32_t attribute) {
    SetApiData(armorId, rarity, attribute);
}

void DebugAddArmor::SetApiData(int32_t armorId, int32_t rarity, int32_t attribute) {
    // The arrow needs a map to be present, which holds because ConnectData starts with an empty
    // one and not with none.
    m_connectData->Parameters->Set("ArmorId", RequestField::FromInteger(armorId));
    m_connectData->Parameters->Set("Rarity", RequestField::FromInteger(rarity));
    m_connectData->Parameters->Set("Attribute", RequestField::FromInteger(attribute));
}

std::shared_ptr<ResponseParser> DebugAddArmor::GetResponseParser() const {
    return std::make_shared<DebugAddArmorResponseParser>();
}

} // namespace Api

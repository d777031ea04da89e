/*
 * Builds the request for one weapon from three integers, stored as fields at construction.
 */
#include "server/api/debug/DebugAddWeapon.h"

#include "server/api/debug/DebugAddWeaponResponseParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

DebugAddWeapon::DebugAddWeapon(int32_t weaponId, int32_t rarity, int32_t attribute) {
    SetApiData(weaponId, rarity, attribute);
}

void DebugAddWeapon::SetApiData(int32_t weaponId, int32_t rarity, int32_t attribute) {
    m_connectData->Parameters->Set("WeaponId", RequestField::FromInteger(weaponId));
    m_connectData->Parameters->Set("Rarity", RequestField::FromInteger(rarity));
    m_connectData->Parameters->Set("Attribute", RequestField::FromInteger(attribute));
}

std::shared_ptr<ResponseParser> DebugAddWeapon::GetResponseParser() const {
    // This parser also serves DebugAddWeaponRarityAll, so a change to its reply type affects both
    // requests.
    return std::make_shared<DebugAddWeaponResponseParser>();
}

} // namespace Api

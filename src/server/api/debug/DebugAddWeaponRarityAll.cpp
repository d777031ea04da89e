/*
 * Builds the request that names only a rarity, and reads its reply with the parser of the
 * single-weapon request, as both share one reply type.
 */
#include "server/api/debug/DebugAddWeaponRarityAll.h"

#include "server/api/debug/DebugAddWeaponResponseParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

DebugAddWeaponRarityAll::DebugAddWeaponRarityAll(int32_t rarity) { SetApiData(rarity); }

void DebugAddWeaponRarityAll::SetApiData(int32_t rarity) {
    m_connectData->Parameters->Set("Rarity", RequestField::FromInteger(rarity));
}

std::shared_ptr<ResponseParser> DebugAddWeaponRarityAll::GetResponseParser() const {
    return std::make_shared<DebugAddWeaponResponseParser>();
}

} // namespace Api

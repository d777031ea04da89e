/*
 * Sends the rarity alone, since no single piece is named.
 */
#include "server/api/debug/DebugAddArmorRarityAll.h"

#include "server/api/debug/DebugAddArmorResponseParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

DebugAddArmorRarityAll::DebugAddArmorRarityAll(int32_t rarity) { SetApiData(rarity); }

void DebugAddArmorRarityAll::SetApiData(int32_t rarity) {
    m_connectData->Parameters->Set("Rarity", RequestField::FromInteger(rarity));
}

std::shared_ptr<ResponseParser> DebugAddArmorRarityAll::GetResponseParser() const {
    // The same parser as for the single-piece request, so a change to its reply type affects both.
    return std::make_shared<DebugAddArmorResponseParser>();
}

} // namespace Api

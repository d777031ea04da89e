/*
 * Builds the request that moves pieces to home storage, with the same two drop-count lists as the
 * move to the bag.
 */
#include "server/api/equipment/StorageToHomeApi.h"

#include "server/api/dungeon/EquipmentDropCounts.h"
#include "server/api/equipment/StorageResponseParser.h"

namespace Api {

// Null pieces are dropped while the lists are built, so they never reach the request.
StorageToHomeApi::StorageToHomeApi(std::span<const GameLogic::IUserEquipment* const> pieces) {
    EquipmentDropCounts lists(pieces);
    m_connectData->Parameters =
        ParameterMap{{"WeaponDropCounts", lists.Weapons()}, {"ArmorDropCounts", lists.Armors()}};
}

std::shared_ptr<ResponseParser> StorageToHomeApi::GetResponseParser() const {
    return std::make_shared<StorageResponseParser>();
}

} // namespace Api

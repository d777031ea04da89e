/*
 * Builds the request that moves pieces into the bag, naming them by drop count in one list per
 * kind.
 */
#include "server/api/equipment/StorageToBagApi.h"

#include "server/api/dungeon/EquipmentDropCounts.h"
#include "server/api/equipment/StorageResponseParser.h"

namespace Api {

StorageToBagApi::StorageToBagApi(std::span<const GameLogic::IUserEquipment* const> pieces) {
    EquipmentDropCounts lists(pieces);
    m_connectData->Parameters =
        ParameterMap{{"WeaponDropCounts", lists.Weapons()}, {"ArmorDropCounts", lists.Armors()}};
}

// The move to home storage and the favourite update use this parser too.
std::shared_ptr<ResponseParser> StorageToBagApi::GetResponseParser() const {
    return std::make_shared<StorageResponseParser>();
}

} // namespace Api

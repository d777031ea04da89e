/*
 * Builds the sale request by splitting the chosen pieces into a weapon list and an armour list of
 * drop counts.
 */
#include "server/api/equipment/StorageEquipmentSaleApi.h"

#include "server/api/dungeon/EquipmentDropCounts.h"
#include "server/api/equipment/StorageEquipmentSaleResponseParser.h"

namespace Api {

StorageEquipmentSaleApi::StorageEquipmentSaleApi(std::span<const GameLogic::IUserEquipment* const> pieces) {
    EquipmentDropCounts lists(pieces);
    // Both keys are sent even when one kind, or the whole selection, is missing.
    m_connectData->Parameters =
        ParameterMap{{"WeaponDropCounts", lists.Weapons()}, {"ArmorDropCounts", lists.Armors()}};
}

std::shared_ptr<ResponseParser> StorageEquipmentSaleApi::GetResponseParser() const {
    return std::make_shared<StorageEquipmentSaleResponseParser>();
}

} // namespace Api

/*
 * Builds the favourite update: the flag decides whether the drop counts go under the favourite
 * keys or the unfavourite keys.
 */
#include "server/api/equipment/StorageUpdateFavoriteApi.h"

#include "server/api/dungeon/EquipmentDropCounts.h"
#include "server/api/equipment/StorageResponseParser.h"

namespace Api {

StorageUpdateFavoriteApi::StorageUpdateFavoriteApi(std::span<const GameLogic::IUserEquipment* const> pieces,
                                                   bool favorite) {
    EquipmentDropCounts lists(pieces);
    const std::string none;
    // All four keys are always sent. For weapon 5 and armour 7 with favorite true, the first two
    // carry "5" and "7" and the last two carry none; false swaps the pairs.
    m_connectData->Parameters = ParameterMap{
        {"FavoriteWeaponDropCounts", favorite ? lists.Weapons() : none},
        {"FavoriteArmorDropCounts", favorite ? lists.Armors() : none},
        {"UnFavoriteWeaponDropCounts", favorite ? none : lists.Weapons()},
        {"UnFavoriteArmorDropCounts", favorite ? none : lists.Armors()},
    };
}

std::shared_ptr<ResponseParser> StorageUpdateFavoriteApi::GetResponseParser() const {
    return std::make_shared<StorageResponseParser>();
}

} // namespace Api

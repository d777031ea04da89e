/*
 * Empties and joins a run's dungeon record.
 */
#include "gamedata/records/DungeonHistoryData.h"

namespace GameLogic {

void DungeonHistoryData::Clear() {
    Drop.Weapon.clear();
    Drop.Armor.clear();
    Drop.EquipmentDropCount.reset();
    Lost.Item.clear();
    DungeonEquipment.reset();
}

// The appended pieces are shared pointers, so both records then refer to the same rows. The
// other's equipment, drop count, coins, experience and floor are not taken over.
void DungeonHistoryData::Merge(const DungeonHistoryData& other) {
    Drop.Weapon.insert(Drop.Weapon.end(), other.Drop.Weapon.begin(), other.Drop.Weapon.end());
    Drop.Armor.insert(Drop.Armor.end(), other.Drop.Armor.begin(), other.Drop.Armor.end());
    Lost.Item.insert(Lost.Item.end(), other.Lost.Item.begin(), other.Lost.Item.end());
}

} // namespace GameLogic

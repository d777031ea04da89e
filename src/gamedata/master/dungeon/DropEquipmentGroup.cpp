/*
 * Selects drop candidates by group and rarity, and supplies the table instance.
 */
#include "gamedata/master/dungeon/DropEquipmentGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

DropEquipmentGroup::RowList DropEquipmentGroup::GetDatas(int32_t groupId, int32_t rarity) const {
    // For rarity 3, Rarity 3 passes and 4 does not.
    return RowsWhere([&](const Data& row) { return row.GroupId == groupId && row.Rarity <= rarity; });
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::DropEquipmentGroup, GameLogic::DropEquipmentGroupDefs::Data, int32_t);

/*
 * Picks out one rarity group's weighted rows by comparing GroupId across the table; a group
 * without rows gives an empty list.
 */
#include "gamedata/master/dungeon/DungeonDropRarityGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

DungeonDropRarityGroup::RowList DungeonDropRarityGroup::GetDatas(int32_t groupId) const {
    return RowsWhere(&Data::GroupId, groupId);
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::DungeonDropRarityGroup, GameLogic::DungeonDropRarityGroupDefs::Data, int32_t);

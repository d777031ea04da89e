/*
 * Finds the weighted minions of one enemy group by matching GroupId; an unknown group gives an
 * empty list.
 */
#include "gamedata/master/dungeon/EnemyGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

EnemyGroup::RowList EnemyGroup::GetList(int32_t groupId) const { return RowsWhere(&Data::GroupId, groupId); }

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EnemyGroup, GameLogic::EnemyGroupDefs::Data, int32_t);

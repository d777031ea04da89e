/*
 * Finds the weighted rare enemies of one group by matching GroupId, which is only half of the
 * table's composite key.
 */
#include "gamedata/master/dungeon/RareEnemyGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

RareEnemyGroup::RowList RareEnemyGroup::GetList(int32_t groupId) const { return RowsWhere(&Data::GroupId, groupId); }

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::RareEnemyGroup, GameLogic::RareEnemyGroupDefs::Data,
                               GameLogic::RareEnemyGroupDefs::Data::UniqueKey);

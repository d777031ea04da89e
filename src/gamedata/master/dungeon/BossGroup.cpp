/*
 * Selects boss group rows by group and supplies the table instance.
 */
#include "gamedata/master/dungeon/BossGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

// RowsWhere compares each row's GroupId with groupId.
BossGroup::RowList BossGroup::GetList(int32_t groupId) const { return RowsWhere(&Data::GroupId, groupId); }

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::BossGroup, GameLogic::BossGroupDefs::Data,
                               GameLogic::BossGroupDefs::Data::UniqueKey);

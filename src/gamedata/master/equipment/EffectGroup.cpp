/*
 * Lists the effect rows of one group by matching GroupId; a group without rows gives an empty
 * list.
 */
#include "gamedata/master/equipment/EffectGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

EffectGroup::RowList EffectGroup::GetList(int32_t groupId) const { return RowsWhere(&Data::GroupId, groupId); }

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EffectGroup, GameLogic::EffectGroupDefs::Data, int32_t);

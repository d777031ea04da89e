/*
 * Finds the weighted enchant skills of one group by matching GroupId, the first half of the
 * composite key; no match gives an empty list.
 */
#include "gamedata/master/equipment/EnchantSkillGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

EnchantSkillGroup::RowList EnchantSkillGroup::GetList(int32_t groupId) const {
    return RowsWhere(&Data::GroupId, groupId);
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EnchantSkillGroup, GameLogic::EnchantSkillGroupDefs::Data,
                               GameLogic::EnchantSkillGroupDefs::Data::UniqueKey);

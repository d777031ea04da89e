/*
 * Filters enchant skill rows by group and supplies the table instance, whose key is the row's
 * UniqueKey.
 */
#include "gamedata/master/EnchantSkillGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

EnchantSkillGroup::RowList EnchantSkillGroup::GetList(int32_t groupId) const {
    RowList out;
    // One group can match several rows, hence the scan.
    for (const auto& row : m_list) {
        if (row->GroupId == groupId) {
            out.push_back(row);
        }
    }
    return out;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EnchantSkillGroup, GameLogic::EnchantSkillGroupDefs::Data, GameLogic::EnchantSkillGroupDefs::Data::UniqueKey);

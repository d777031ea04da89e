/*
 * Filters rare enemy group rows by group and supplies the table instance, keyed by UniqueKey.
 */
#include "gamedata/master/RareEnemyGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

// An unknown groupId yields an empty list.
RareEnemyGroup::RowList RareEnemyGroup::GetList(int32_t groupId) const {
    RowList out;
    for (const auto& row : m_list) {
        if (row->GroupId == groupId) {
            out.push_back(row);
        }
    }
    return out;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::RareEnemyGroup, GameLogic::RareEnemyGroupDefs::Data, GameLogic::RareEnemyGroupDefs::Data::UniqueKey);

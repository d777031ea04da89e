/*
 * Filters the enemy group table by group id and supplies its instance.
 */
#include "gamedata/master/EnemyGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

// An unknown groupId yields an empty list.
EnemyGroup::RowList EnemyGroup::GetList(int32_t groupId) const {
    RowList out;
    for (const auto& row : m_list) {
        if (row->GroupId == groupId) {
            out.push_back(row);
        }
    }
    return out;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EnemyGroup, GameLogic::EnemyGroupDefs::Data, int32_t);

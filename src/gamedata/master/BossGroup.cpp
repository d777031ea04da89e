/*
 * Collects the rows of one boss group by scanning the whole table, keeping table order; an unknown
 * group gives an empty list.
 */
#include "gamedata/master/BossGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

BossGroup::RowList BossGroup::GetList(int32_t groupId) const {
    RowList out;
    for (const auto& row : m_list) {
        if (row->GroupId == groupId) {
            out.push_back(row);
        }
    }
    return out;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::BossGroup, GameLogic::BossGroupDefs::Data, GameLogic::BossGroupDefs::Data::UniqueKey);

/*
 * Selects drop rarity rows by group with a linear scan, and supplies the table instance with its
 * int32_t key.
 */
#include "gamedata/master/DungeonDropRarityGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

DungeonDropRarityGroup::RowList DungeonDropRarityGroup::GetDatas(int32_t groupId) const {
    RowList out;
    for (const auto& row : m_list) {
        // Without a match the list stays empty.
        if (row->GroupId == groupId) {
            out.push_back(row);
        }
    }
    return out;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::DungeonDropRarityGroup, GameLogic::DungeonDropRarityGroupDefs::Data, int32_t);

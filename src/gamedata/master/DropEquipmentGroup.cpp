/*
 * Selects a group's droppable equipment up to a rarity ceiling.
 */
#include "gamedata/master/DropEquipmentGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

DropEquipmentGroup::RowList DropEquipmentGroup::GetDatas(int32_t groupId, int32_t rarity) const {
    RowList out;
    for (const auto& row : m_list) {
        // The rarity is an inclusive upper limit: 3 also returns rows of rarity 1 and 2.
        if (row->GroupId == groupId && row->Rarity <= rarity) {
            out.push_back(row);
        }
    }
    return out;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::DropEquipmentGroup, GameLogic::DropEquipmentGroupDefs::Data, int32_t);

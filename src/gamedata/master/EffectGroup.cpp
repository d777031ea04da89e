/*
 * Filters the effect group table by group id and supplies its instance.
 */
#include "gamedata/master/EffectGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

EffectGroup::RowList EffectGroup::GetList(int32_t groupId) const {
    RowList out;
    // Scans every row, so matches keep table order.
    for (const auto& row : m_list) {
        if (row->GroupId == groupId) {
            out.push_back(row);
        }
    }
    return out;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EffectGroup, GameLogic::EffectGroupDefs::Data, int32_t);

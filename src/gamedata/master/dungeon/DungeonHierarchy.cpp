/*
 * Answers per-dungeon questions about floor bands: the band rows, the last band number and a
 * band's layout name.
 */
#include "gamedata/master/dungeon/DungeonHierarchy.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

std::string DungeonHierarchyDefs::Data::GetLayoutName() const {
    char buffer[40];
    // The width pads but never cuts: BgId 7 gives "Layout007_1" and 1234 gives "Layout1234_1".
    std::snprintf(buffer, sizeof buffer, "Layout%03d_1", BgId);
    return buffer;
}

DungeonHierarchy::RowList DungeonHierarchy::GetList(int32_t dungeonId) const {
    return RowsWhere(&Data::DungeonId, dungeonId);
}

int32_t DungeonHierarchy::GetLastNo(int32_t dungeonId) const {
    int32_t last = 0;
    bool found = false;
    for (const auto& row : m_list) {
        if (row->DungeonId == dungeonId) {
            // The first match is taken as it stands, so the initial 0 never competes with a real
            // band number.
            last = found ? std::max(last, row->No) : row->No;
            found = true;
        }
    }
    return last;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::DungeonHierarchy, GameLogic::DungeonHierarchyDefs::Data,
                               GameLogic::DungeonHierarchyDefs::Data::UniqueKey);

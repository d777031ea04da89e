/*
 * Finds the drop rarity row in force on a dungeon floor.
 */
#include "gamedata/master/dungeon/DungeonDropRarity.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

DungeonDropRarity::RowPtr DungeonDropRarity::GetData(int32_t dungeonId, int32_t floor) const {
    RowPtr best;
    for (const auto& row : m_list) {
        // With rows at 1, 5 and 10, floor 7 picks 5; on a tie the later row wins.
        if (row->DungeonId == dungeonId && row->Hierarchy <= floor && (!best || row->Hierarchy >= best->Hierarchy)) {
            best = row;
        }
    }
    // Null when no row starts at or below the floor.
    return best;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::DungeonDropRarity, GameLogic::DungeonDropRarityDefs::Data, int32_t);

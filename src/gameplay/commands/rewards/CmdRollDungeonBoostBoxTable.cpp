/*
 * Draws one entry from a loot table, turns its id into a box kind and then restores the table's
 * weights. Roll alone skips the reset, which is then left to its caller.
 */
#include "gameplay/commands/rewards/CmdRollDungeonBoostBoxTable.h"

#include "engine/Log.h"
#include "gamedata/loot/LootTable.h"

namespace GameLogic {

engine::Routine CmdRollDungeonBoostBoxTable::executeRoutine() {
    ExecuteStatic(m_lootTable.get(), m_player);
    co_return;
}

DungeonBoostType CmdRollDungeonBoostBoxTable::Roll(LootTable* lootTable, IPlayer*) {
    if (!lootTable) return DungeonBoostType::None;
    std::shared_ptr<LootTableItem> entry = lootTable->roll();
    if (!entry) return DungeonBoostType::None;
    if (auto type = ParseDungeonBoostType(entry->Id)) return *type;
    engine::Log::Error("Cannot parse DungeonBoostType enum from dungeon boost box table roll: " + entry->Id);
    return DungeonBoostType::None;
}

DungeonBoostType CmdRollDungeonBoostBoxTable::ExecuteStatic(LootTable* lootTable, IPlayer* player) {
    const DungeonBoostType result = Roll(lootTable, player);
    // Runs after the draw and also when it gave None; the kind is already held by value, so the
    // reset can't change it.
    if (lootTable) lootTable->resetWeights(true);
    return result;
}

void CmdRollDungeonBoostBoxTable::ModifyChestTableWeights(LootTable*, IPlayer*) {}

} // namespace GameLogic

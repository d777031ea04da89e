/*
 * Draws one entry from a loot table and hands back its id, restoring the table's weights after the
 * draw unless Roll is called directly.
 */
#include "gameplay/commands/rewards/CmdRollDungeonBoostResourceBoxLootTable.h"

#include "gamedata/loot/LootTable.h"

namespace GameLogic {

engine::Routine CmdRollDungeonBoostResourceBoxLootTable::executeRoutine() {
    ExecuteStatic(m_lootTable.get(), m_player);
    co_return;
}

std::optional<std::string> CmdRollDungeonBoostResourceBoxLootTable::Roll(LootTable* lootTable, IPlayer*) {
    if (!lootTable) return std::nullopt;
    std::shared_ptr<LootTableItem> entry = lootTable->roll();
    if (!entry) return std::nullopt;
    // The result holds its own string, so it stays valid after the entry is released and the
    // weights are reset.
    return entry->Id;
}

std::optional<std::string> CmdRollDungeonBoostResourceBoxLootTable::ExecuteStatic(LootTable* lootTable,
                                                                                  IPlayer* player) {
    std::optional<std::string> result = Roll(lootTable, player);
    if (lootTable) lootTable->resetWeights(true);
    return result;
}

void CmdRollDungeonBoostResourceBoxLootTable::ModifyChestTableWeights(LootTable*, IPlayer*) {}

} // namespace GameLogic

#pragma once
#include <memory>

#include "gameplay/records/DungeonBoostType.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IPlayer;
class LootTable;

// Rolls which kind of boost box is placed; the table is restored after every roll.
class CmdRollDungeonBoostBoxTable final : public ICommand {
public:
    CmdRollDungeonBoostBoxTable(std::shared_ptr<LootTable> lootTable, IPlayer* player)
        : m_lootTable(std::move(lootTable)), m_player(player) {}
    engine::Routine executeRoutine() override;
    // None for no entry or an entry that names no box kind (logged).
    static DungeonBoostType ExecuteStatic(LootTable* lootTable, IPlayer* player);
    // The draw alone, without restoring the weights.
    static DungeonBoostType Roll(LootTable* lootTable, IPlayer* player);
    // No weights depend on the player.
    static void ModifyChestTableWeights(LootTable* lootTable, IPlayer* player);

private:
    std::shared_ptr<LootTable> m_lootTable;
    IPlayer* m_player;
};

} // namespace GameLogic

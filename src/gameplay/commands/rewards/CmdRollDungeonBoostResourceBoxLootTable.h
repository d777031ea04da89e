#pragma once
#include <memory>
#include <optional>
#include <string>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IPlayer;
class LootTable;

// Rolls which shop entry a resource box offers; the table is restored after every roll.
class CmdRollDungeonBoostResourceBoxLootTable final : public ICommand {
public:
    CmdRollDungeonBoostResourceBoxLootTable(std::shared_ptr<LootTable> lootTable, IPlayer* player)
        : m_lootTable(std::move(lootTable)), m_player(player) {}
    engine::Routine executeRoutine() override;
    // The entry's id, or none for no entry.
    static std::optional<std::string> ExecuteStatic(LootTable* lootTable, IPlayer* player);
    // The draw alone, without restoring the weights.
    static std::optional<std::string> Roll(LootTable* lootTable, IPlayer* player);
    // No weights depend on the player.
    static void ModifyChestTableWeights(LootTable* lootTable, IPlayer* player);

private:
    std::shared_ptr<LootTable> m_lootTable;
    IPlayer* m_player;
};

} // namespace GameLogic

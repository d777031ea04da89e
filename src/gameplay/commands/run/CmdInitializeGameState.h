#pragma once
#include <cstdint>
#include <memory>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IPlayer;

// Builds the run's state once the battle contexts are up: installs the player, creates the run
// of the dungeon, hands it a resumed run's rewards and history, spawns the hero with its active
// skills, registers the pause sources of the world's time and raises GameStateInitialized. All
// in one step.
class CmdInitializeGameState final : public ICommand {
public:
    CmdInitializeGameState(std::shared_ptr<IPlayer> player, int32_t dungeonId)
        : m_player(std::move(player)), m_dungeonId(dungeonId) {}
    engine::Routine executeRoutine() override;

private:
    std::shared_ptr<IPlayer> m_player;
    int32_t m_dungeonId;
};

} // namespace GameLogic

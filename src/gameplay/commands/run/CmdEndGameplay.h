#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IActiveDungeon;

// Closes a floor: ENDED, the persistent characters reset and parked at the origin (unless
// seamless), the room cleaned up, then GameplayEnded with the finished dungeon.
class CmdEndGameplay final : public ICommand {
public:
    CmdEndGameplay(std::shared_ptr<IActiveDungeon> finishedDungeon, bool seamlessTransition)
        : m_finishedDungeon(std::move(finishedDungeon)), m_seamlessTransition(seamlessTransition) {}
    // The game state's current dungeon, not seamless (the texts are not read).
    explicit CmdEndGameplay(const std::vector<std::string>& args);

    engine::Routine executeRoutine() override;

private:
    std::shared_ptr<IActiveDungeon> m_finishedDungeon;
    bool m_seamlessTransition;
};

} // namespace GameLogic

#pragma once
#include <functional>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Replays a hero death that happened while the app was closed: once the run's room holds its
// characters, hits the hero for its full life every frame until it is dead, then runs the action.
class CmdDungeonInterruptDead final : public ICommand {
public:
    explicit CmdDungeonInterruptDead(std::function<void()> action) : m_action(std::move(action)) {}
    engine::Routine executeRoutine() override;

private:
    std::function<void()> m_action;
};

} // namespace GameLogic

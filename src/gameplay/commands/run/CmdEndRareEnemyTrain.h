#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IActiveDungeon;

// Ends a running rare-enemy train (its charge counts stay as they are) and raises
// RareEnemyTrainEnded with the charges it started with; nothing without a running train.
class CmdEndRareEnemyTrain final : public ICommand {
public:
    explicit CmdEndRareEnemyTrain(IActiveDungeon* activeDungeon) : m_activeDungeon(activeDungeon) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(IActiveDungeon* activeDungeon);

private:
    IActiveDungeon* m_activeDungeon;
};

} // namespace GameLogic

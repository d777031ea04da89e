#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IActiveDungeon;

// Starts a rare-enemy train of that many charges and raises RareEnemyTrainStarted; a train
// already running is left as it is (no charges added, no event).
class CmdStartRareEnemyTrain final : public ICommand {
public:
    CmdStartRareEnemyTrain(IActiveDungeon* activeDungeon, int numCharges)
        : m_activeDungeon(activeDungeon), m_numCharges(numCharges) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(IActiveDungeon* activeDungeon, int numCharges);

private:
    IActiveDungeon* m_activeDungeon;
    int m_numCharges;
};

} // namespace GameLogic

/*
 * Sets up the train in the dungeon's own data and announces it, synchronously in both entry
 * points.
 */
#include "gameplay/commands/run/CmdStartRareEnemyTrain.h"

#include "gameplay/Binder.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdStartRareEnemyTrain::executeRoutine() {
    ExecuteStatic(m_activeDungeon, m_numCharges);
    co_return;
}

void CmdStartRareEnemyTrain::ExecuteStatic(IActiveDungeon* activeDungeon, int numCharges) {
    if (!activeDungeon) return;
    RareEnemyTrainData& train = activeDungeon->RareEnemyTrain();
    if (train.Active) return;
    train.Active = true;
    // Both counts start equal: 5 charges give 5 remaining of 5. They are written before the event,
    // so handlers read the new train.
    train.ChargesRemaining = numCharges;
    train.ChargesTotal = numCharges;
    if (IEventBus* bus = Binder::EventBus()) bus->RareEnemyTrainStarted(numCharges);
}

} // namespace GameLogic

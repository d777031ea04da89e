/*
 * Flips the train's flag in the dungeon's own data and announces the end, synchronously in both
 * entry points.
 */
#include "gameplay/commands/run/CmdEndRareEnemyTrain.h"

#include "gameplay/Binder.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdEndRareEnemyTrain::executeRoutine() {
    ExecuteStatic(m_activeDungeon);
    co_return;
}

void CmdEndRareEnemyTrain::ExecuteStatic(IActiveDungeon* activeDungeon) {
    if (!activeDungeon) return;
    RareEnemyTrainData& train = activeDungeon->RareEnemyTrain();
    if (!train.Active) return;
    // Cleared before the event, so a handler that calls this again returns at the check above.
    train.Active = false;
    if (IEventBus* bus = Binder::EventBus()) bus->RareEnemyTrainEnded(train.ChargesTotal);
}

} // namespace GameLogic

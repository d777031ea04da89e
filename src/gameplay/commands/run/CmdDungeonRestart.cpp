/*
 * Waits for the game state, then runs one finishing step, either from the callback of the history
 * request or directly when no request can be made.
 */
#include "gameplay/commands/run/CmdDungeonRestart.h"

#include "gameplay/Binder.h"
#include "gameplay/IActionHistorySystem.h"
#include "gameplay/systems/IBackgroundRewardSystem.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"

namespace GameLogic {

namespace {

void FinishRestart() {
    if (IDungeonInterruptSystem* store = Binder::DungeonInterruptSystem()) store->SetInterruptDataGameStart(false);
    if (IBackgroundRewardSystem* reward = Binder::BackgroundRewardSystem()) reward->ReceiveReward();
}

} // namespace

engine::Routine CmdDungeonRestart::executeRoutine() {
    if (m_isTransition) {
        IDungeonInterruptSystem* store = Binder::DungeonInterruptSystem();
        // A missing store counts as no mark. With isTransition false this test is skipped, so the
        // command goes on even when the mark is clear.
        if (!store || !store->IsInterruptDataGameStart()) co_return;
    }
    while (!Binder::GameState()) co_await engine::NextFrame{};
    // A failed send keeps the mark: the next floor start sends again and the reward waits.
    IActionHistorySystem* history = Binder::ActionHistorySystem();
    if (history && history->CanApiRequest())
        history->ApiRequest(true, [] { FinishRestart(); });
    else
        FinishRestart();
}

} // namespace GameLogic

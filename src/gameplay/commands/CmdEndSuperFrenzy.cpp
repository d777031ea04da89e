/*
 * Resets the super frenzy data held by the active dungeon, then tells the ads side and hands a
 * gameplay state change to the command processor. The ads controller and the processor are each
 * optional, so the data is reset even when neither is there.
 */
#include "gameplay/commands/CmdEndSuperFrenzy.h"

#include <memory>

#include "app/context/Binder.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/commands/CmdChangeGameplayState.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "ui/IAdsSystem.h"

namespace GameLogic {

engine::Routine CmdEndSuperFrenzy::executeRoutine() {
    ExecuteStatic();
    co_return;
}

void CmdEndSuperFrenzy::ExecuteStatic() {
    GameState* state = Binder::GameState();
    IActiveDungeon* dungeon = state ? state->ActiveDungeon.get() : nullptr;
    if (!dungeon || !dungeon->SuperFrenzy().Active) return;
    SuperFrenzyData& frenzy = dungeon->SuperFrenzy();
    // Cleared before anything else is told, so a further call stops at the check above and does
    // not start a second state change.
    frenzy.Active = false;
    frenzy.StartFloor = 0;
    frenzy.TargetFloor = 0;
    if (AppPlayerView::IAdsSystem* ads = App::Binder::AdsSystem())
        if (AppPlayerView::IDungeonAdsController* controller = ads->DungeonAdsController()) controller->EnableAdsDrop();
    if (ICommandProcessor* processor = Binder::CommandProcessor())
        processor->execute(std::make_shared<CmdChangeGameplayState>(GameplayState::SUPER_FRENZY_END, 0.0f), 0);
}

} // namespace GameLogic

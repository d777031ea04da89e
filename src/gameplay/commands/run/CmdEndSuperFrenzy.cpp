/*
 * Clears the frenzy data held by the dungeon, then passes on to the ads controller, the loop
 * refresh and the state change, in that order. A missing dungeon is logged as an error, while an
 * inactive frenzy ends the command quietly.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/run/CmdEndSuperFrenzy.h"

#include <memory>

#include "app/context/Binder.h"
#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/run/CmdSetActiveDungeonData.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "ui/IAdsSystem.h"

namespace GameLogic {

engine::Routine CmdEndSuperFrenzy::executeRoutine() {
    IActiveDungeon* dungeon = CurrentRun::Dungeon();
    if (!dungeon) {
        engine::Log::Error("CmdEndSuperFrenzy: no active dungeon");
        co_return;
    }
    SuperFrenzyData& frenzy = dungeon->SuperFrenzy();
    if (!frenzy.Active) co_return;
    frenzy.Active = false;
    frenzy.StartFloor = 0;
    frenzy.TargetFloor = 0;
    if (AppPlayerView::IAdsSystem* ads = App::Binder::AdsSystem())
        if (AppPlayerView::IDungeonAdsController* controller = ads->DungeonAdsController()) controller->EnableAdsDrop();
    // Runs before the state change, so SUPER_FRENZY_END is entered with the loop data of the
    // current floor already loaded.
    CmdSetActiveDungeonData::ExecuteRoutine();
    if (ICommandProcessor* processor = Binder::CommandProcessor())
        processor->execute(std::make_shared<CmdChangeGameplayState>(GameplayState::SUPER_FRENZY_END, 0.0f), 0);
}

} // namespace GameLogic

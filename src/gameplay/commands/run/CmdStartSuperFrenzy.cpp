/*
 * Marks the frenzy as on in the active dungeon's own record, then turns off ad drops and requests
 * the SUPER_FRENZY_START state. The flag and both floors are written first, so code reacting to
 * the state change already finds them filled in.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/run/CmdStartSuperFrenzy.h"

#include <memory>

#include "app/context/Binder.h"
#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "ui/IAdsSystem.h"

namespace GameLogic {

engine::Routine CmdStartSuperFrenzy::executeRoutine() {
    IActiveDungeon* dungeon = CurrentRun::Dungeon();
    if (!dungeon) {
        engine::Log::Error("CmdStartSuperFrenzy: no active dungeon");
        co_return;
    }
    SuperFrenzyData& frenzy = dungeon->SuperFrenzy();
    // A repeated command leaves here, so the floors of the frenzy under way are not overwritten.
    if (frenzy.Active) co_return;
    frenzy.Active = true;
    frenzy.StartFloor = m_startFloor;
    frenzy.TargetFloor = m_targetFloor;
    if (AppPlayerView::IAdsSystem* ads = App::Binder::AdsSystem())
        if (AppPlayerView::IDungeonAdsController* controller = ads->DungeonAdsController())
            controller->DisableAdsDrop();
    if (ICommandProcessor* processor = Binder::CommandProcessor())
        processor->execute(std::make_shared<CmdChangeGameplayState>(GameplayState::SUPER_FRENZY_START, 0.0f), 0);
}

} // namespace GameLogic

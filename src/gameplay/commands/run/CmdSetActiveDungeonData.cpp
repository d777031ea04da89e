/*
 * Lets the dungeon refresh its loop data and, only if that reports a change, starts the battle
 * music. The floor must therefore be set on the dungeon before the call.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/run/CmdSetActiveDungeonData.h"

#include "app/context/Binder.h"
#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "ui/ISoundSystem.h"

namespace GameLogic {

engine::Routine CmdSetActiveDungeonData::executeRoutine() { co_return; }

void CmdSetActiveDungeonData::ExecuteRoutine() {
    IActiveDungeon* dungeon = CurrentRun::Dungeon();
    if (!dungeon) {
        engine::Log::Error("CmdSetActiveDungeonData: no active dungeon");
        return;
    }
    if (!dungeon->RefreshLoop()) return;
    const int32_t music = dungeon->BgmId();
    // Music id 0 starts nothing, so whatever is playing goes on.
    if (music == 0) return;
    AppPlayerView::ISoundSystem* sound = App::Binder::SoundSystem();
    if (AppPlayerView::IBgmController* bgm = sound ? sound->BgmController() : nullptr) bgm->PlayBattleBgm(music, 0.0f);
}

} // namespace GameLogic

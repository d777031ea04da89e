/*
 * Brings the user into a dungeon with one or two server requests, polling a shared flag once per
 * frame after each. The first request has to succeed before the user's challenge data is read;
 * that data decides between resuming and opening a new run. Each successful path starts the
 * transition, sets the start mark and raises the event with 0, in that order; a refused new run
 * raises just its error code.
 */
#include "gameplay/commands/run/CmdChallengeDungeon.h"

#include <memory>

#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserMyset.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/events/IEventBus.h"
#include "server/api/dungeon/DungeonApi.h"
#include "server/api/dungeon/DungeonChallengeApi.h"
#include "ui/Binder.h"

namespace GameLogic {

namespace {

int32_t MainMysetId() {
    const UserData* user = Binder::UserData();
    const auto main = user ? user->GetMainMyset() : nullptr;
    if (main && main->MysetId != 0) return main->MysetId;
    engine::Log::Error("IsMainフラグ が true の UserMyset が無いぞ！ \n とりあえず 1 を選択しておくぞ！");
    return 1;
}

void StartEntryTransition() {
    if (AppPlayerView::IDungeonTransitionController* transition = AppPlayerView::Binder::DungeonTransitionController())
        transition->StartTransition(true);
}

void SetGameStartMark(bool resumed) {
    if (IDungeonInterruptSystem* store = Binder::DungeonInterruptSystem()) store->SetInterruptDataGameStart(resumed);
}

void RaiseChallengeDungeon(int errorCode) {
    if (IEventBus* bus = Binder::EventBus()) bus->ChallengeDungeon(errorCode);
}

} // namespace

CmdChallengeDungeon::CmdChallengeDungeon(int32_t dungeonId) : m_dungeonId(dungeonId), m_mysetId(MainMysetId()) {}

engine::Routine CmdChallengeDungeon::executeRoutine() {
    // Shared with the callbacks, which may outlive a stopped command.
    auto done = std::make_shared<bool>(false);
    {
        Api::DungeonApi request;
        // A failure is the server layer's to handle (retry or back to the title); the command
        // waits for the success that follows.
        request.SetSucceededAction([done](const std::shared_ptr<Api::Response>&) { *done = true; });
        request.Request();
    }
    while (!*done) co_await engine::NextFrame{};

    // Looked up after the wait, so that it is the state following the server's answer.
    const UserData* user = Binder::UserData();
    const auto challenge = user && user->UserChallengeDungeons ? user->UserChallengeDungeons->GetData() : nullptr;
    if (challenge && challenge->IsChallenging()) {
        StartEntryTransition();
        // A missing store or file doesn't stop the resume; the mark and the event follow either
        // way.
        if (IDungeonInterruptSystem* store = Binder::DungeonInterruptSystem())
            if (store->ExistDungeonInterruptData()) store->LoadDungeonInterruptData();
        SetGameStartMark(true);
        RaiseChallengeDungeon(0);
        co_return;
    }

    // Comes before the new run is requested, so the deletion takes place even if the server then
    // refuses.
    if (IDungeonInterruptSystem* store = Binder::DungeonInterruptSystem()) store->DeleteDungeonInterruptData();
    *done = false;
    {
        // The flag is still true from the first request; without the reset above, the wait below
        // would end at once.
        Api::DungeonChallengeApi request(m_dungeonId, m_mysetId);
        request.SetSucceededAction([done](const std::shared_ptr<Api::Response>&) {
            StartEntryTransition();
            SetGameStartMark(false);
            RaiseChallengeDungeon(0);
            *done = true;
        });
        // Unlike in the first request, a failure ends the wait here, so the routine finishes after
        // reporting the code.
        request.SetFailedAction([done](int32_t code) {
            RaiseChallengeDungeon(code);
            *done = true;
        });
        request.Request();
    }
    while (!*done) co_await engine::NextFrame{};
}

} // namespace GameLogic

/*
 * Drives a dungeon run through the scene's life: an optional challenge before the load, the
 * context's creation and start after it, and its finish and destruction on leaving. The context is
 * held by a weak reference shared by the last two steps.
 */
#include "app/scenes/BattleScene.h"

#include <memory>

#include "app/context/DungeonContext.h"
#include "app/run/DungeonRunFactory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/run/CmdChallengeDungeon.h"
#include "server/api/dungeon/DungeonApi.h"

namespace App {

engine::Routine BattleScene::OnBeforeLoadScene(std::any parameter) {
    // The pointer form of any_cast yields null for an empty or differently typed parameter, so a
    // plain switch skips the challenge.
    const Entry* entry = std::any_cast<Entry>(&parameter);
    if (!entry || !entry->IsRequiredChallengeCommand) co_return;
    const Entry wanted = *entry;

    // A failed "Dungeon" is answered by the error dialogs; this keeps waiting for a success.
    auto received = std::make_shared<bool>(false);
    Api::DungeonApi dungeons;
    // The flag is shared because the callback and the wait below each need it to stay alive.
    dungeons.SetSucceededAction([received](const std::shared_ptr<Api::Response>&) { *received = true; });
    dungeons.Request();
    engine::WaitUntil untilReceived{[received] { return *received; }};
    co_await untilReceived;

    GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor();
    if (!processor) {
        engine::Log::Error("BattleScene: no command processor for the challenge");
        co_return;
    }
    const engine::RoutineHandle challenge =
        processor->execute(std::make_shared<GameLogic::CmdChallengeDungeon>(wanted.DungeonId, wanted.mysetId), 0);
    co_await challenge;
}

engine::Routine BattleScene::OnAfterLoadScene() {
    DungeonContext* context = DungeonRunFactory::CreateDungeonContext(DungeonRunFactory::PlayerViewContextFactory());
    // Stored before the start is awaited, so the context can be found while the run is still being
    // built.
    m_dungeonContext = context;
    engine::Routine start = context->StartGame();
    co_await start;
}

engine::Routine BattleScene::OnTerminate() {
    DungeonContext* context = m_dungeonContext.Get();
    if (!context) co_return;
    engine::Routine finish = context->FinishGame();
    co_await finish;
    // Asked for again because the context may have been destroyed while the finish was awaited.
    if (DungeonContext* still = m_dungeonContext.Get()) engine::GameObject::Destroy(still->gameObject());
    m_dungeonContext = nullptr;
}

} // namespace App

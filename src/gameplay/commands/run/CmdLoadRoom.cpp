#include "gameplay/commands/run/CmdLoadRoom.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Templates.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/run/CmdCleanupRoom.h"
#include "gameplay/commands/ICommandProcessor.h"

namespace GameLogic {

engine::Routine CmdLoadRoom::executeRoutine() {
    const std::shared_ptr<GameState> state = Binder::GameStateShared();
    const std::shared_ptr<IActiveDungeon> dungeon = state ? state->ActiveDungeon : nullptr;
    if (!dungeon) {
        engine::Log::Error("CmdLoadRoom: no active dungeon");
        co_return;
    }
    // The load spans frames; a run that ends meanwhile (home asked for as the floor starts) takes
    // the load with it, or its room scene would replace the scene that came after the run.
    const auto runEnded = [&state] { return Binder::GameStateShared() != state; };
    if (IRoom* previous = dungeon->ActiveRoom()) {
        if (ICommandProcessor* processor = Binder::CommandProcessor()) {
            engine::RoutineHandle cleanup =
                processor->execute(std::make_shared<CmdCleanupRoom>(previous, m_seamlessTransition), 0);
            co_await cleanup;
        }
        co_await engine::NextFrame{};
    }
    // Memory is released with its owners; the frame is kept so the steps fall on the same frames.
    if (!m_seamlessTransition) co_await engine::NextFrame{};
    if (runEnded()) co_return;

    const std::string layoutId = dungeon->LayoutId();
    const std::string sceneName = layoutId.substr(0, layoutId.find('_'));
    if (!m_seamlessTransition) {
        if (!engine::Scenes::Load(sceneName)) engine::Log::Error("CmdLoadRoom: no room scene " + sceneName);
        co_await engine::NextFrame{};
        if (runEnded()) co_return;
    }

    IRoom* room = dungeon->EnsureActiveRoom();
    if (!m_seamlessTransition) room->bindScene();
    room->loadLayout(layoutId);
    room->refillCharacterSpawnpoints();
    if (m_seamlessTransition) {
        co_await engine::NextFrame{};
        co_return;
    }

    room->refillLayoutMarkers();
    co_await engine::NextFrame{};
    // Static geometry is drawn as it is; the two frames of batching stay.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (runEnded()) co_return;
    room->scanNavigationGraph();
    room->addPersistentCharacters();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

} // namespace GameLogic

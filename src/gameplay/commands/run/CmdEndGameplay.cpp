/*
 * Closes a floor in a strict sequence: the state change and the room clean-up are each awaited, so
 * GameplayEnded is raised only after both. The seamless flag is written to the dungeon first and
 * then decides whether the characters are reset and how the room is cleaned. Without a command
 * processor those two steps are skipped, but the event is still raised.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/run/CmdEndGameplay.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/run/CmdCleanupRoom.h"
#include "gameplay/commands/combat/CmdInterruptCharacter.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

namespace {

std::shared_ptr<IActiveDungeon> CurrentDungeon() { return CurrentRun::DungeonShared(); }

} // namespace

// The dungeon is taken when the command is built, not when it runs, so a later change of the
// current dungeon does not alter which one is ended.
CmdEndGameplay::CmdEndGameplay(const std::vector<std::string>&)
    : m_finishedDungeon(CurrentDungeon()), m_seamlessTransition(false) {}

engine::Routine CmdEndGameplay::executeRoutine() {
    // A shared owner in the coroutine frame keeps the dungeon alive through both waits, even if
    // the game state lets go of it meanwhile.
    const std::shared_ptr<IActiveDungeon> dungeon = m_finishedDungeon;
    if (!dungeon) {
        engine::Log::Error("CmdEndGameplay: no dungeon to end");
        co_return;
    }
    dungeon->SetSeamlessTransition(m_seamlessTransition);
    ICommandProcessor* processor = Binder::CommandProcessor();
    if (processor) {
        engine::RoutineHandle change =
            processor->execute(std::make_shared<CmdChangeGameplayState>(GameplayState::ENDED, 0.0f), 0);
        co_await change;
    }

    if (!m_seamlessTransition)
        if (const std::shared_ptr<GameState> state = Binder::GameStateShared())
            for (size_t i = 0; i < state->PersistentCharacters.size(); ++i) {
                ICharacterInstance* character = state->PersistentCharacters[i].get();
                if (!character) continue;
                character->resetDynamicRuntimeData();
                CmdInterruptCharacter::ExecuteStatic(character, true);
                if (engine::Component* body = character->GetPhysicsBody())
                    body->gameObject()->transform()->SetPositionAndRotation(engine::Vector3{},
                                                                            engine::Quaternion::Identity());
            }

    // The processor is looked up again, since the pointer taken before the wait may be out of date
    // by now.
    if (IRoom* room = dungeon->ActiveRoom(); room && (processor = Binder::CommandProcessor())) {
        engine::RoutineHandle cleanup =
            processor->execute(std::make_shared<CmdCleanupRoom>(room, m_seamlessTransition), 0);
        co_await cleanup;
    }
    // Assets are released with their last owner: nothing is left to unload and wait for.
    if (IEventBus* bus = Binder::EventBus()) bus->GameplayEnded(dungeon.get());
}

} // namespace GameLogic

/*
 * Moves the active dungeon to another phase, optionally after a wait. The text constructor marks
 * unreadable input as invalid, and the routine then leaves without touching anything. The phase
 * fields are written first, characters are interrupted next and the event comes last, so handlers
 * find both already done.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"

#include <memory>

#include "engine/Log.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/combat/CmdInterruptCharacter.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

CmdChangeGameplayState::CmdChangeGameplayState(const std::vector<std::string>& args)
    : m_newState(GameplayState::UNDETERMINED), m_delay(0) {
    const std::optional<GameplayState> parsed = args.empty() ? std::nullopt : ParseGameplayState(args.front());
    if (parsed) {
        m_newState = *parsed;
        return;
    }
    m_valid = false;
    engine::Log::Error("CmdChangeGameplayState: no gameplay state named \"" +
                       (args.empty() ? std::string() : args.front()) + "\"");
}

engine::Routine CmdChangeGameplayState::executeRoutine() {
    if (!m_valid) co_return;
    // Taken and held before the wait, so the change goes to the dungeon that was active when the
    // command started, even if another has replaced it since.
    const std::shared_ptr<IActiveDungeon> dungeon = CurrentRun::DungeonShared();
    if (m_delay > 0) co_await TimeUtil::WaitForUnscaledSeconds(m_delay);
    if (!dungeon) {
        engine::Log::Error("CmdChangeGameplayState: no active dungeon to change to " +
                           std::string(GameplayStateName(m_newState)));
        co_return;
    }
    // Read after the wait, because the phase may have changed meanwhile.
    const GameplayState previous = dungeon->CurrentGameplayState();
    dungeon->SetPreviousGameplayState(previous);
    dungeon->SetCurrentGameplayState(m_newState);
    if (IRoom* room = dungeon->ActiveRoom()) {
        // By index against the current count: an interrupt may change the list.
        auto& characters = room->ActiveCharacters();
        for (size_t i = 0; i < characters.size(); ++i) CmdInterruptCharacter::ExecuteStatic(characters[i].get(), false);
    }
    if (IEventBus* bus = Binder::EventBus()) bus->GameplayStateChanged(previous, m_newState);
}

} // namespace GameLogic

/*
 * Closes the active room: marks it complete, changes the phase, interrupts the persistent
 * characters, settles monsters, boss rewards and progress, and raises the event last. Boss rewards
 * need both a summoned main boss and a COMPLETION end, while the floor progress needs just that
 * end and a player.
 */
#include "gameplay/commands/run/CmdCompleteRoom.h"

#include <memory>

#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IDeathSystem.h"
#include "gameplay/systems/ILotterySystem.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/combat/CmdInterruptCharacter.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdCompleteRoom::executeRoutine() {
    // Shared pointers keep the state and the dungeon alive across the wait below.
    const std::shared_ptr<GameState> state = Binder::GameStateShared();
    const std::shared_ptr<IActiveDungeon> dungeon = state ? state->ActiveDungeon : nullptr;
    IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
    if (!room) {
        engine::Log::Error("CmdCompleteRoom: no active room");
        co_return;
    }
    const std::shared_ptr<IPlayer> player = state->Player;
    ICharacterInstance* hero = player ? player->ActiveCharacter() : nullptr;

    // Set before the phase change, so whatever reacts to that change already sees the room as
    // completed with its end condition.
    room->SetCompletionTriggered(true);
    room->SetEndCondition(m_endCondition);

    // The routine goes on once the phase change has finished; without a processor this command
    // leaves the phase as it is and the rest still runs.
    if (ICommandProcessor* processor = Binder::CommandProcessor()) {
        engine::RoutineHandle change =
            processor->execute(std::make_shared<CmdChangeGameplayState>(GameplayState::ROOM_COMPLETION, 0.0f), 0);
        co_await change;
    }

    // By index: an interrupt may change the list.
    for (size_t i = 0; i < state->PersistentCharacters.size(); ++i)
        CmdInterruptCharacter::ExecuteStatic(state->PersistentCharacters[i].get(), true);

    // With a dead or missing hero the monsters are not killed here and the count of paid revives
    // is kept.
    if (hero && !hero->IsDead()) {
        if (IDeathSystem* death = Binder::DeathSystem()) death->killAllNonPersistentCharacters(false);
        dungeon->SetNumberOfPaidRevivesUsed(0);
    }
    if (room->MainBossSummoned()) {
        if (player) player->setLastBossEncounterFailed(m_endCondition == RoomEndCondition::FAIL);
        if (m_endCondition == RoomEndCondition::COMPLETION)
            if (ILotterySystem* lottery = Binder::LotterySystem())
                lottery->AwardBossRewards(dungeon.get(), dungeon->GetBossGroupData(), DungeonDropType::NormalReward);
    }
    if (m_endCondition == RoomEndCondition::COMPLETION && player) {
        // Completing floor 7 sets the challenge floor to 8.
        player->setChallengeFloor(dungeon->Floor() + 1);
        player->setMinionsKilledSinceLastRoomCompletion(0);
    }
    if (IEventBus* bus = Binder::EventBus()) bus->RoomCompleted(room);
}

} // namespace GameLogic

/*
 * Watches the floor during ACTION and runs the room completion once the floor is finished.
 * Entering the state starts a polling routine on the state machine's component, and leaving it
 * stops that routine through the stored handle. The routine looks the run and its room up again on
 * each pass, then hands the outcome to a completion command.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/state/GameplayActionState.h"

#include <memory>
#include <string>

#include "foundation/scene/EngineUtils.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/state/IGameplayStateMachine.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/records/RoomEndCondition.h"
#include "gameplay/commands/run/CmdCompleteRoom.h"
#include "gameplay/commands/ICommandProcessor.h"

namespace GameLogic {

GameplayActionState::GameplayActionState(IGameplayStateMachine* stateMachine)
    : State([this] { onEnter(); }, [this](float dt) { onUpdate(dt); }, [this] { onExit(); },
            std::string(GameplayStateName(GameplayState::ACTION)), static_cast<int>(GameplayState::ACTION)),
      m_stateMachine(stateMachine) {}

void GameplayActionState::onEnter() {
    engine::Component* owner = m_stateMachine->Behaviour();
    // Stopping the stored routine before starting another keeps a second entry from leaving two
    // checks running.
    EngineUtils::StopRoutine(owner, m_masterRoutine);
    m_masterRoutine = EngineUtils::StartRoutine(owner, CompletionCheck());
}

void GameplayActionState::onExit() { EngineUtils::StopRoutine(m_stateMachine->Behaviour(), m_masterRoutine); }

engine::Routine GameplayActionState::CompletionCheck() {
    for (;;) {
        IActiveDungeon* dungeon = CurrentRun::Dungeon();
        IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
        // The room test comes first because the later operands dereference both pointers; a
        // non-null room implies a non-null dungeon.
        if (!room || dungeon->CurrentGameplayState() != GameplayState::ACTION || room->CompletionTriggered() ||
            !dungeon->RoomCompletionConditionSatisfied()) {
            co_await engine::NextFixedStep{};
            continue;
        }
        ICharacterInstance* hero = dungeon->PrimaryPlayerCharacter();
        // A dead hero means FAIL even if the kill goal was reached in the same step; with no hero
        // the result is COMPLETION.
        const RoomEndCondition endCondition =
            hero && hero->IsDead() ? RoomEndCondition::FAIL : RoomEndCondition::COMPLETION;
        ICommandProcessor* processor = Binder::CommandProcessor();
        // Without a processor the handle stays empty, and the physics-step wait below keeps the
        // loop from spinning.
        engine::RoutineHandle command = processor
                                            ? processor->execute(std::make_shared<CmdCompleteRoom>(endCondition), 0)
                                            : engine::RoutineHandle{};
        // Entering ROOM_COMPLETION inside that command has stopped this routine already; should
        // the floor not have left ACTION, a command that ended at once is not run again until
        // the next physics step.
        if (command.HasValue())
            co_await command;
        else
            co_await engine::NextFixedStep{};
    }
}

} // namespace GameLogic

/*
 * Wraps each command in a routine that waits out a delay and then awaits the command's own body.
 * General commands run on the routine executor, character commands on a physics body, and the
 * choice decides what ends them early. Input that cannot run yields an empty handle, with a log
 * entry unless the command itself was null.
 */
#include "gameplay/commands/CommandProcessor.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/scene/EngineUtils.h"
#include "gameplay/systems/ICharacterInstance.h"

namespace GameLogic {

CommandProcessor::CommandProcessor(App::IRoutineExecutor* routineExecutor) : m_routineExecutor(routineExecutor) {
    if (auto* object = dynamic_cast<engine::Object*>(routineExecutor)) {
        m_executorLife = object->weak_from_this();
        // An object that no shared_ptr owns gives an expired pointer here; it is then left
        // unwatched, since watching it would make every command be refused.
        m_executorWatched = !m_executorLife.expired();
    }
}

App::IRoutineExecutor* CommandProcessor::Executor() const {
    if (!m_executorWatched) return m_routineExecutor;
    auto life = m_executorLife.lock();
    // The destroyed flag is checked as well, because an object can be marked destroyed while a
    // shared_ptr still holds it.
    return life && !life->IsDestroyed() ? m_routineExecutor : nullptr;
}

engine::Routine CommandProcessor::RunCommand(std::shared_ptr<ICommand> command, float delaySeconds) {
    if (delaySeconds > 0) {
        float timer = 0;
        while (timer < delaySeconds) {
            // The current frame's time counts before the first wait: a delay of 0.05 at 0.02 per
            // frame reaches 0.06 after three waits. A delay of 0 or less skips the loop.
            timer += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
    }
    engine::Routine body = command->executeRoutine();
    co_await body;
}

engine::RoutineHandle CommandProcessor::execute(std::shared_ptr<ICommand> command, float delaySeconds) {
    if (!command) return {};
    App::IRoutineExecutor* executor = Executor();
    if (!executor) {
        engine::Log::Error("CommandProcessor: the routine executor is gone; the command does not run");
        return {};
    }
    return executor->StartRoutine(RunCommand(std::move(command), delaySeconds));
}

engine::RoutineHandle CommandProcessor::executeCharacterSpecific(ICharacterInstance* character,
                                                                 std::shared_ptr<ICommand> command,
                                                                 float delaySeconds) {
    if (!command) return {};
    engine::Component* body = character ? character->GetPhysicsBody() : nullptr;
    if (!body) {
        engine::Log::Error("CommandProcessor: a character-specific command needs the character's physics body");
        return {};
    }
    return EngineUtils::StartRoutine(body, RunCommand(std::move(command), delaySeconds));
}

void CommandProcessor::stopCommand(engine::Component* owner, engine::RoutineHandle& commandRoutine) {
    EngineUtils::StopRoutine(owner, commandRoutine);
}

} // namespace GameLogic

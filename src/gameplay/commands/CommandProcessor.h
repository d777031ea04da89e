#pragma once
#include <memory>

#include "app/context/IRoutineExecutor.h"
#include "engine/Object.h"
#include "gameplay/commands/ICommandProcessor.h"

namespace GameLogic {

class CommandProcessor final : public ICommandProcessor {
public:
    // The executor is the application context, which lives as long as the application; an
    // executor that is an engine object is watched, and commands are refused once it is gone.
    explicit CommandProcessor(App::IRoutineExecutor* routineExecutor);

    engine::RoutineHandle execute(std::shared_ptr<ICommand> command, float delaySeconds) override;
    engine::RoutineHandle executeCharacterSpecific(ICharacterInstance* character, std::shared_ptr<ICommand> command,
                                                   float delaySeconds) override;
    void stopCommand(engine::Component* owner, engine::RoutineHandle& commandRoutine) override;

private:
    // Waits out the delay in scaled frame time, then runs the body; the routine keeps the
    // command alive until it ends.
    static engine::Routine RunCommand(std::shared_ptr<ICommand> command, float delaySeconds);
    App::IRoutineExecutor* Executor() const;

    App::IRoutineExecutor* m_routineExecutor;
    std::weak_ptr<engine::Object> m_executorLife;
    bool m_executorWatched = false;
};

} // namespace GameLogic

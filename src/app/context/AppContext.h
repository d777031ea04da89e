#pragma once
#include "app/context/Context.h"
#include "app/context/IRoutineExecutor.h"

namespace App {

// The application context: woken at start-up and never initialised; it registers nothing and
// runs the command processor's routines for the whole life of the app.
class AppContext final : public Context, public IRoutineExecutor {
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return Context::StartRoutine(std::move(routine));
    }
    void StopAllRoutines() override { Context::StopAllRoutines(); }

    engine::Routine mapBindings(bool allocatePersistentObjectPools) override;
    void onCleanup() override {}
};

} // namespace App

#pragma once
#include "app/context/IRoutineExecutor.h"
#include "engine/Component.h"

namespace App {

// A bare component that runs routines on itself.
class RoutineExecutor final : public engine::Component, public IRoutineExecutor {
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return Component::StartRoutine(std::move(routine));
    }
    void StopAllRoutines() override { Component::StopAllRoutines(); }
};

} // namespace App

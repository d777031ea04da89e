#pragma once
#include "engine/Routine.h"

namespace App {

// Runs routines for someone who is not a component (the command processor runs every command
// body through one).
class IRoutineExecutor {
public:
    virtual ~IRoutineExecutor() = default;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual void StopAllRoutines() = 0;
};

} // namespace App

#pragma once
#include <cstdint>

#include "engine/TimeState.h"

namespace engine {

class Engine;

// The current engine's clocks. Inside a fixed step, deltaTime is the fixed step and time is
// the fixed-step time, as the fixed updates expect.
// Read many times a frame, so read inline from the current engine's state, which the engine
// points to whenever the current engine changes.
class Time {
public:
    static float deltaTime() { return s_state->inFixedStep ? s_state->fixedDeltaTime : s_state->deltaTime; }
    static float unscaledDeltaTime() {
        return s_state->inFixedStep ? s_state->fixedDeltaTime : s_state->unscaledDeltaTime;
    }
    static float fixedDeltaTime() { return s_state->fixedDeltaTime; }
    static float maximumDeltaTime() { return s_state->maximumDeltaTime; }
    static float timeScale() { return s_state->timeScale; }
    static void SetTimeScale(float scale);
    static double time() { return s_state->inFixedStep ? s_state->fixedTime : s_state->time; }
    static double fixedTime() { return s_state->fixedTime; }
    static double unscaledTime() { return s_state->unscaledTime; }
    static double realtimeSinceStartup() { return s_state->realtimeSinceStartup; }
    static int64_t frameCount() { return s_state->frameCount; }
    static bool inFixedTimeStep() { return s_state->inFixedStep; }
    // The local date-time in 100 ns ticks from 0001-01-01.
    static int64_t LocalNowTicks();

private:
    friend class Engine;
    // Without an engine: the starting values.
    static constexpr TimeState kNone{};
    static inline const TimeState* s_state = &kNone;
};

} // namespace engine

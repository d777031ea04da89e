#pragma once
#include <cstdint>

namespace engine {

// The current engine's clocks. Inside a fixed step, deltaTime is the fixed step and time is
// the fixed-step time, as the fixed updates expect.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float maximumDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double fixedTime();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static bool inFixedTimeStep();
    // The local date-time in 100 ns ticks from 0001-01-01.
    static int64_t LocalNowTicks();
};

} // namespace engine

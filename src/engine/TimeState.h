/*
 * Plain clock values that Time reads through a pointer; the defaults here are also what its
 * getters return until an engine's state is set there.
 */
#pragma once
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0; // scaled game time
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float deltaTime = 0; // scaled, capped by maximumDeltaTime
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.04f;
    float maximumDeltaTime = 0.3f;
    float timeScale = 1;
    int targetFrameRate = 30;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

} // namespace engine

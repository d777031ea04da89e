#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {
namespace {
const TimeState& State() {
    static const TimeState none;
    Engine* e = Engine::Current();
    return e ? e->Time() : none;
}
} // namespace

float Time::deltaTime() {
    const auto& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    const auto& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.unscaledDeltaTime;
}
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    if (Engine* e = Engine::Current()) e->SetTimeScale(scale);
}
double Time::time() {
    const auto& t = State();
    return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::fixedTime() { return State().fixedTime; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() { return State().realtimeSinceStartup; }
int64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }
int64_t Time::LocalNowTicks() {
    Engine* e = Engine::Current();
    return e ? e->Clock().LocalNowTicks() : 0;
}

} // namespace engine

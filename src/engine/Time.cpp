/*
 * Hands calls on to the current engine; with none, the scale is dropped and ticks are 0.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    if (Engine* e = Engine::Current()) e->SetTimeScale(scale);
}
int64_t Time::LocalNowTicks() {
    Engine* e = Engine::Current();
    return e ? e->Clock().LocalNowTicks() : 0;
}

} // namespace engine

/*
 * Fixes a deadline on the real-time clock at construction and keeps waiting while the clock is
 * before it.
 */
#include "foundation/state_and_time/WaitForSecondsRealtime.h"

#include "engine/Time.h"

WaitForSecondsRealtime::WaitForSecondsRealtime(float time)
    : waitTime(static_cast<float>(engine::Time::realtimeSinceStartup() + time)) {}

bool WaitForSecondsRealtime::KeepWaiting() {
    return engine::Time::realtimeSinceStartup() < static_cast<double>(waitTime);
}

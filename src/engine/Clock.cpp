/*
 * Implements the system clock: elapsed time comes from the steady clock, so changes to the wall
 * clock do not move it, while the date-time comes from the system clock.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

SystemClock::SystemClock() : m_startNs(SteadyNs()) {}

double SystemClock::RealtimeSeconds() const { return static_cast<double>(SteadyNs() - m_startNs) * 1e-9; }

int64_t SystemClock::LocalNowTicks() const {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    int64_t offset = local.tm_gmtoff;
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    // Microseconds times 10 give 100 ns ticks; the zone offset is in seconds, so UTC+2 adds 7200 *
    // 10,000,000 ticks.
    return kUnixEpochTicks + sinceEpoch * 10 + offset * kTicksPerSecond;
}

} // namespace engine

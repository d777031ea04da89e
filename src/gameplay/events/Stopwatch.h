/*
 * Measures elapsed time from a stored steady-clock start, so adjustments of the system time do not
 * disturb it.
 */
#pragma once
#include <chrono>

#include "gameplay/events/IStopwatch.h"

namespace GameLogic {

// The monotonic high-resolution clock.
class Stopwatch final : public IStopwatch {
public:
    void Restart() override { m_start = std::chrono::steady_clock::now(); }
    int64_t ElapsedMilliseconds() const override {
        // The cast truncates: 1.9 ms elapsed reads as 1.
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

} // namespace GameLogic

#pragma once
#include <cstdint>

namespace GameLogic {

// A stopwatch read in whole milliseconds.
class IStopwatch {
public:
    virtual ~IStopwatch() = default;
    // Zeroes the elapsed time and starts counting.
    virtual void Restart() = 0;
    virtual int64_t ElapsedMilliseconds() const = 0;
};

} // namespace GameLogic

#pragma once
#include <cstdint>
#include <limits>

#include "engine/Routine.h"

// Frame steps by kind, tick conversions and waits. Date-time values are 64-bit counts of
// 100 ns ticks from 0001-01-01 00:00:00, without a time zone; comparisons compare ticks.
class TimeUtil {
public:
    enum class DeltaTimeType : int { DELTA_TIME = 0, FIXED_DELTA_TIME = 1, UNSCALED_DELTA_TIME = 2 };

    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MAX_DATE_TIME_TICKS = 3'155'378'975'999'999'999;

    // Any value outside the three kinds yields the maximum frame step.
    static float GetDeltaTime(DeltaTimeType kind);

    static int64_t CurrentTimeInTicks();
    static int64_t CurrentTimeInMilliseconds();

    static constexpr int64_t TicksToSeconds(int64_t ticks) { return ticks / TICKS_PER_SECOND; }
    static constexpr int64_t TicksToMillis(int64_t ticks) { return ticks / TICKS_PER_MILLISECOND; }
    static constexpr int64_t MillisToTicks(int64_t millis) { return millis * TICKS_PER_MILLISECOND; }
    // Exact 64-bit products; a count beyond the 64-bit range (over ~10.6 million days)
    // saturates instead of wrapping.
    static constexpr int64_t DaysToTicks(int32_t days) { return Times(days, 864'000'000'000); }
    static constexpr int64_t HoursToTicks(int32_t hours) { return Times(hours, 36'000'000'000); }
    static constexpr int64_t MinutesToTicks(int32_t minutes) { return Times(minutes, 600'000'000); }
    static constexpr int64_t SecondsToTicks(int32_t seconds) { return Times(seconds, TICKS_PER_SECOND); }

    // tTo - tFrom, never negative.
    static float SecondsElapsed(float tFrom, float tTo);

    static int64_t UnixTimestampToDateTime(int64_t seconds);
    static int64_t DateTimeToUnixTimestamp(int64_t dateTimeTicks);
    // start <= now <= end on the local clock.
    static bool IsPeriodInner(int64_t startTicks, int64_t endTicks);

    // Ends after about that many seconds of real time; a pause does not hold it.
    static engine::Routine WaitForUnscaledSeconds(float seconds);
    // Ends after that many seconds of scaled fixed-step time.
    static engine::Routine WaitForFixedSeconds(float seconds);

private:
    static constexpr int64_t Times(int32_t count, int64_t unit) {
        int64_t out = 0;
        if (__builtin_mul_overflow(int64_t{count}, unit, &out))
            return count < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        return out;
    }
};

#include "foundation/state_and_time/TimeUtil.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

float TimeUtil::GetDeltaTime(DeltaTimeType kind) {
    switch (kind) {
    case DeltaTimeType::DELTA_TIME: return engine::Time::deltaTime();
    case DeltaTimeType::FIXED_DELTA_TIME: return engine::Time::fixedDeltaTime();
    case DeltaTimeType::UNSCALED_DELTA_TIME: return engine::Time::unscaledDeltaTime();
    }
    return engine::Time::maximumDeltaTime();
}

int64_t TimeUtil::CurrentTimeInTicks() { return engine::Time::LocalNowTicks(); }

int64_t TimeUtil::CurrentTimeInMilliseconds() { return CurrentTimeInTicks() / TICKS_PER_MILLISECOND; }

float TimeUtil::SecondsElapsed(float tFrom, float tTo) {
    return std::clamp(tTo - tFrom, 0.0f, std::numeric_limits<float>::max());
}

int64_t TimeUtil::UnixTimestampToDateTime(int64_t seconds) {
    // Outside the date-time range (years 1..9999) the product would overflow; a bad clock
    // value from outside is clamped to the range instead.
    constexpr int64_t kMinSeconds = -UNIX_EPOCH_TICKS / TICKS_PER_SECOND;
    constexpr int64_t kMaxSeconds = (MAX_DATE_TIME_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
    if (seconds < kMinSeconds || seconds > kMaxSeconds) {
        engine::Log::Warning("Unix timestamp out of the date-time range: " + std::to_string(seconds));
        return seconds < kMinSeconds ? 0 : MAX_DATE_TIME_TICKS;
    }
    return UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND;
}

int64_t TimeUtil::DateTimeToUnixTimestamp(int64_t dateTimeTicks) {
    return (dateTimeTicks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
}

bool TimeUtil::IsPeriodInner(int64_t startTicks, int64_t endTicks) {
    const int64_t now = CurrentTimeInTicks();
    return startTicks <= now && now <= endTicks;
}

engine::Routine TimeUtil::WaitForUnscaledSeconds(float seconds) {
    float timer = seconds;
    while (timer > 0) {
        // The scaled step divided by the scale is the frame's real (capped) duration; while
        // paused that quotient has no value, so the real step is counted instead and the
        // wait keeps running on real time.
        const float scale = engine::Time::timeScale();
        if (scale > 0)
            timer -= engine::Time::deltaTime() / scale;
        else
            timer -= std::min(engine::Time::unscaledDeltaTime(), engine::Time::maximumDeltaTime());
        co_await engine::NextFrame{};
    }
}

engine::Routine TimeUtil::WaitForFixedSeconds(float seconds) {
    float timer = seconds;
    while (timer > 0) {
        timer -= engine::Time::fixedDeltaTime() * engine::Time::timeScale();
        co_await engine::NextFixedStep{};
    }
}

#pragma once
#include <cstdint>

namespace engine {

// The real-time clock and the local date-time, injectable so tests never sleep.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since the application started.
    virtual double RealtimeSeconds() const = 0;
    // The local date-time in 100 ns ticks counted from 0001-01-01 00:00:00.
    virtual int64_t LocalNowTicks() const = 0;
};

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Advanced by hand (the engine advances it by each stepped frame's real time).
class ManualClock final : public IClock {
public:
    double RealtimeSeconds() const override { return m_seconds; }
    int64_t LocalNowTicks() const override { return m_baseTicks + static_cast<int64_t>(m_seconds * kTicksPerSecond); }
    void Advance(double seconds) { m_seconds += seconds; }
    // The date-time at real time 0.
    void SetBaseTicks(int64_t ticks) { m_baseTicks = ticks; }

private:
    double m_seconds = 0;
    int64_t m_baseTicks = kUnixEpochTicks + 1'767'225'600LL * kTicksPerSecond; // 2026-01-01
};

class SystemClock final : public IClock {
public:
    SystemClock();
    double RealtimeSeconds() const override;
    int64_t LocalNowTicks() const override;

private:
    int64_t m_startNs;
};

} // namespace engine

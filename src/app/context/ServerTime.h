#pragma once
#include "app/context/IServerTime.h"

namespace App {

// The server's time at the last reply, advanced by the real time since, which neither the
// game's time scale nor a pause stops. Before the first reply every reader gets the device clock.
class ServerTime final : public IServerTime {
public:
    // The reply's date-time; 0 seconds (1970-01-01) would read as "never synchronised".
    void SyncTime(int64_t serverDateTimeTicks) override;
    // Nothing before the first synchronisation.
    std::optional<int64_t> ServerTimeNowOrNull() const override;
    // The device's local date and time as seconds since 1970.
    int64_t ClientTime() const override;
    // The best time available: the server clock, else the device clock.
    int64_t GameTime() const override;
    int64_t GetBestTimeAvailable() const { return GameTime(); }
    // GameTime as a date-time.
    int64_t ServerDateTime() const override;

    // Whole seconds of real time since start-up.
    static int64_t RealtimeSecondsTruncated();

private:
    int64_t m_serverTime = 0;
    int64_t m_timeSinceStartUpSync = 0;
};

} // namespace App

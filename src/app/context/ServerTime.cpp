/*
 * Keeps the server's seconds and the real-time reading taken at the same sync, and derives later
 * times from that pair, or from the device clock before a sync.
 */
#include "app/context/ServerTime.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "foundation/state_and_time/TimeUtil.h"

namespace App {

int64_t ServerTime::RealtimeSecondsTruncated() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return 0;
    return static_cast<int64_t>(std::floor(e->Clock().RealtimeSeconds()));
}

void ServerTime::SyncTime(int64_t serverDateTimeTicks) {
    m_serverTime = TimeUtil::DateTimeToUnixTimestamp(serverDateTimeTicks);
    m_timeSinceStartUpSync = RealtimeSecondsTruncated();
}

std::optional<int64_t> ServerTime::ServerTimeNowOrNull() const {
    if (m_serverTime == 0) return std::nullopt;
    // Synced at 1000 with the reading at 20, a reading of 50 gives 1000 + 50 - 20 = 1030.
    return m_serverTime + RealtimeSecondsTruncated() - m_timeSinceStartUpSync;
}

int64_t ServerTime::ClientTime() const { return TimeUtil::DateTimeToUnixTimestamp(TimeUtil::CurrentTimeInTicks()); }

int64_t ServerTime::GameTime() const {
    if (auto t = ServerTimeNowOrNull()) return *t;
    return ClientTime();
}

int64_t ServerTime::ServerDateTime() const { return TimeUtil::UnixTimestampToDateTime(GameTime()); }

} // namespace App

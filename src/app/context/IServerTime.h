#pragma once
#include <cstdint>
#include <optional>

namespace App {

// The server clock (App::Binder::ServerTime). Times are whole seconds since 1970-01-01 UTC;
// date-times are 100 ns ticks from 0001-01-01.
class IServerTime {
public:
    virtual ~IServerTime() = default;
    virtual void SyncTime(int64_t serverDateTimeTicks) = 0;
    virtual std::optional<int64_t> ServerTimeNowOrNull() const = 0;
    virtual int64_t ClientTime() const = 0;
    virtual int64_t GameTime() const = 0;
    virtual int64_t ServerDateTime() const = 0;
};

} // namespace App

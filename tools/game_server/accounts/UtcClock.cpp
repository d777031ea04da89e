/*
 * Formats the current time, shifted by whole days of 86400 seconds, as UTC text; Now is the shift
 * by zero.
 */
#include "game_server/accounts/UtcClock.h"

#include <ctime>

namespace game_server {

std::string UtcClock::Now() { return DaysFromNow(0); }

std::string UtcClock::DaysFromNow(int days) {
    // The day count is widened before the multiplication: as a 32-bit int the product would
    // overflow from 24856 days on.
    const std::time_t at = std::time(nullptr) + static_cast<std::time_t>(days) * 86400;
    std::tm tm{};
    gmtime_r(&at, &tm);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%F %T", &tm));
}

} // namespace game_server

/*
 * Builds the display strings that both lineup response classes share. The methods are static
 * conversions that keep no state; EndDate is the one that logs unusable input, and it then returns
 * an empty string.
 */
#include "server/api/shop/ShopLineupText.h"

#include <chrono>
#include <cstdio>

#include "engine/Log.h"
#include "foundation/formatting/ParseUtil.h"
#include "foundation/formatting/StringExtensions.h"
#include "foundation/state_and_time/TimeUtil.h"

namespace Api {

std::string ShopLineupText::Description(std::string_view text) {
    constexpr std::string_view mark = "<br>";
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0;;) {
        const size_t found = text.find(mark, at);
        // On the last pass found is npos, so found - at is at least what is left and substr stops
        // at the end of the text: the tail is copied whole.
        out.append(text.substr(at, found - at));
        if (found == std::string_view::npos) break;
        out.push_back('\n');
        at = found + mark.size();
    }
    return out;
}

std::string ShopLineupText::PurchaseLimit(int32_t limit) {
    if (limit == 0) return "購入済み";
    if (limit == -1) return "無制限";
    return StringExtensions::Formats("残り{0}回", limit);
}

std::string ShopLineupText::EndDate(const std::string& endDate, int32_t minutesEarlier) {
    // Checked before parsing, so a lineup without an end gives no warning.
    if (endDate == NO_END_DATE) return {};
    const std::optional<int64_t> parsed = ParseUtil::TryParseDateTime(endDate);
    if (!parsed) {
        engine::Log::Warning("shop lineup end date is not a date and time: \"" + endDate + "\"");
        return {};
    }
    using namespace std::chrono;
    const int64_t ticks = *parsed - TimeUtil::MinutesToTicks(minutesEarlier);
    // Integer division rounds toward zero, so a negative remainder takes off one more to round
    // down: 30 seconds before the epoch gives 0 - 1 = -1, which is 23:59 of the previous day.
    const int64_t minutes = (ticks - TimeUtil::UNIX_EPOCH_TICKS) / TimeUtil::MinutesToTicks(1) -
                            ((ticks - TimeUtil::UNIX_EPOCH_TICKS) % TimeUtil::MinutesToTicks(1) < 0 ? 1 : 0);
    const sys_days day = floor<days>(sys_time<std::chrono::minutes>(std::chrono::minutes(minutes)));
    const year_month_day date(day);
    const int64_t minuteOfDay = minutes - duration_cast<std::chrono::minutes>(day.time_since_epoch()).count();
    char text[40];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u %02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(minuteOfDay / 60), static_cast<int>(minuteOfDay % 60));
    return std::string(text) + "まで";
}

} // namespace Api

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Api {

// The display texts that the item-shop and store lineups share.
class ShopLineupText {
public:
    // The end date of a lineup that never ends.
    static constexpr std::string_view NO_END_DATE = "0000-00-00 00:00:00";

    // Every "<br>" as a line feed.
    static std::string Description(std::string_view text);
    // 0 "購入済み", -1 "無制限", else "残り{0}回".
    static std::string PurchaseLimit(int32_t limit);
    // "yyyy/MM/dd HH:mm" followed by "まで", of the end date less `minutesEarlier`; empty for a
    // lineup without an end, and (with a log line) for a text that is not a date and time.
    static std::string EndDate(const std::string& endDate, int32_t minutesEarlier);
};

} // namespace Api

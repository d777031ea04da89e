/*
 * Turns date-time text into a count of 100 ns ticks. The parser reads left to right through a
 * small cursor, Reader: the date becomes a day count, then clock time and fraction are added. A
 * text without a zone keeps its ticks as written, while one with "Z" or an offset is taken to UTC
 * and then moved by the machine's local offset. SafeParse wraps the parser and replaces a failure
 * with the caller's default.
 */
#include "foundation/formatting/ParseUtil.h"

#include <cctype>
#include <ctime>
#include <string>

#include "engine/Log.h"

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must already be in 1..12, because it indexes the table directly.
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
// Days from 0001-01-01 to the date.
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Only the full years before y add leap days here; y's own leap day comes in through
    // DaysInMonth. For 2024-03-01: 2023 * 365 + 505 - 20 + 5 = 738885, plus 31 + 29 gives 738945.
    std::int64_t yy = y - 1;
    std::int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400;
    for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
    return days + d - 1;
}

class Reader {
public:
    explicit Reader(std::string_view s) : m_s(s) {}
    bool AtEnd() const { return m_i >= m_s.size(); }
    // The '\0' at the end lets the digit and blank loops stop without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : m_s[m_i]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++m_i;
        return true;
    }
    // 1..maxDigits digits.
    bool Number(int maxDigits, int& out, int* digitsRead = nullptr) {
        // Stops after maxDigits and leaves further digits unread. Callers that need a fixed width
        // compare digitsRead, the others accept "5" as well as "05".
        int n = 0;
        out = 0;
        while (n < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
            out = out * 10 + (m_s[m_i++] - '0');
            ++n;
        }
        if (digitsRead) *digitsRead = n;
        return n > 0;
    }
    void SkipBlanks() {
        while (Peek() == ' ') ++m_i;
    }

private:
    std::string_view m_s;
    std::size_t m_i = 0;
};

// The offset is looked up for the given instant, so daylight saving follows the parsed date and
// not today's. A failed lookup counts as no offset.
std::int64_t LocalOffsetTicks(std::int64_t utcTicks) {
    std::time_t seconds = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

} // namespace

std::optional<std::int64_t> ParseUtil::TryParseDateTime(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    Reader r(text);
    int year, month, day, digits;
    if (!r.Number(4, year, &digits) || digits != 4) return std::nullopt;
    char sep = r.Peek();
    if (sep != '-' && sep != '/') return std::nullopt;
    // The same separator must come back after the month, so "2024-05/01" is refused.
    r.Take(sep);
    if (!r.Number(2, month) || !r.Take(sep) || !r.Number(2, day)) return std::nullopt;
    // The month is tested before DaysInMonth is called, which relies on it.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    std::int64_t ticks = DaysFromCivil(year, month, day) * kTicksPerDay;
    if (r.AtEnd()) return ticks;

    if (!r.Take('T')) {
        if (r.Peek() != ' ') return std::nullopt;
        r.SkipBlanks();
    }
    int hour, minute, second = 0;
    if (!r.Number(2, hour) || !r.Take(':') || !r.Number(2, minute, &digits) || digits != 2) return std::nullopt;
    if (r.Take(':') && (!r.Number(2, second, &digits) || digits != 2)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    ticks += (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
    if (r.Take('.')) {
        std::int64_t fraction = 0, scale = kTicksPerSecond;
        int n = 0;
        while (std::isdigit(static_cast<unsigned char>(r.Peek()))) {
            int d;
            r.Number(1, d);
            // Digits after the seventh are read but dropped, without rounding. For ".25" the scale
            // goes 1000000, 100000, giving 2000000 + 500000 ticks.
            if (n++ < 7) {
                scale /= 10;
                fraction += d * scale;
            }
        }
        if (n == 0) return std::nullopt;
        ticks += fraction;
    }
    if (r.AtEnd()) return ticks;
    std::int64_t offset = 0;
    if (r.Take('Z')) {
        offset = 0;
    } else if (r.Peek() == '+' || r.Peek() == '-') {
        int sign = r.Take('-') ? -1 : (r.Take('+'), 1);
        int oh, om = 0;
        if (!r.Number(2, oh, &digits) || digits != 2) return std::nullopt;
        r.Take(':');
        if (!r.AtEnd() && (!r.Number(2, om, &digits) || digits != 2)) return std::nullopt;
        if (oh > 14 || om > 59) return std::nullopt;
        // "+09:00" gives 32400 seconds; subtracting it below turns 12:00 into 03:00 UTC.
        offset = sign * (static_cast<std::int64_t>(oh) * 3600 + om * 60) * kTicksPerSecond;
    } else {
        return std::nullopt;
    }
    if (!r.AtEnd()) return std::nullopt;
    // The instant moved to local time must still be a date (an offset can push it out of 1..9999).
    std::int64_t utc = ticks - offset;
    std::int64_t local = utc + LocalOffsetTicks(utc);
    if (local < 0 || local > kMaxTicks) return std::nullopt;
    return local;
}

// An absent or empty text yields the default silently, but one made only of blanks reaches the
// parser and is logged.
std::int64_t ParseUtil::SafeParse(std::optional<std::string_view> text, std::int64_t defaltDateTime) {
    if (!text || text->empty()) return defaltDateTime;
    if (std::optional<std::int64_t> ticks = TryParseDateTime(*text)) return *ticks;
    engine::Log::Warning("ParseUtil.SafeParse: \"" + std::string(*text) + "\" is not a date; the default is used");
    return defaltDateTime;
}

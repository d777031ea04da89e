#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Date-times are 100 ns ticks from 0001-01-01 00:00:00 (see TimeUtil).
class ParseUtil {
public:
    // The local date-time the text spells ("2024-05-01 12:30:00", "2024/5/1", ISO 8601 with
    // "T", fractions, and "Z" or an offset, which are converted to local time); the default
    // when it does not parse (an empty or absent text included). An unparsable text is logged.
    static std::int64_t SafeParse(std::optional<std::string_view> text, std::int64_t defaltDateTime);
    static std::optional<std::int64_t> TryParseDateTime(std::string_view text);
};

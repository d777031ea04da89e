#pragma once
#include <optional>
#include <string>
#include <string_view>

// .NET-style number formats with the invariant separators ("." decimal, "," group, "-" minus):
// custom formats ("###", "###.00", "#,0.##", "0%", sections split by ";") and the standard
// ones D, F, N, P, G, R and X with an optional precision. A double is first taken to 15
// significant digits, then rounded to the format's decimals with halves away from zero.
class NumberFormat {
public:
    static std::string Custom(double value, std::string_view format);
    // Nothing when the text is not a format this understands.
    static std::optional<std::string> Format(double value, std::string_view format);
    static std::optional<std::string> FormatInteger(long long value, std::string_view format);
};

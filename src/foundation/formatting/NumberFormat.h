#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Decimal;
}

// .NET-style number formats with the separators of the Japanese culture, which are the
// invariant ones ("." decimal, "," group, "-" minus; percent written "12.50%"):
// - custom formats: "#" and "0" placeholders, "." and ",", "%" and "‰", "E+0"-style
//   exponents, quoted and escaped literals kept in place, up to three sections split by ";";
// - standard formats D, E, F, G, N, P, R and X with an optional precision.
// As the .NET Framework runtime does, a double is first taken to 15 significant digits (a
// float to 7), then rounded to the format's places with halves away from zero; integers and
// decimals keep every digit. A value that rounds to zero is written without a minus sign.
class NumberFormat {
public:
    static std::string Custom(double value, std::string_view format);
    // Nothing when the text is not a format for that kind of number ("D" of a double, "C", "Z").
    static std::optional<std::string> Format(double value, std::string_view format);
    static std::optional<std::string> Format(float value, std::string_view format);
    static std::optional<std::string> Format(const platform::Decimal& value, std::string_view format);
    static std::optional<std::string> FormatInteger(long long value, std::string_view format);
    static std::optional<std::string> FormatUnsigned(unsigned long long value, std::string_view format);
};

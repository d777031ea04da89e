#include "foundation/NumberFormat.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/StringConvert.h"

namespace {

// |value| as a digit string and the position of the decimal point in it (digits before the
// point), with 15 significant digits; "0" with point 1 for zero.
struct Digits {
    std::string digits;
    int point = 1;
};

Digits ToDigits(double magnitude) {
    Digits d;
    if (magnitude == 0) {
        d.digits = "0";
        return d;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) d.digits.push_back(*p);
    const char* e = std::strchr(buf, 'e');
    d.point = (e ? std::atoi(e + 1) : 0) + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The integer and fraction digit strings of |value| rounded to `decimals` places, halves away
// from zero.
void Split(double magnitude, int decimals, std::string& integer, std::string& fraction) {
    Digits d = ToDigits(magnitude);
    // Pad so that the point and all wanted decimals lie inside the digit string.
    std::string s = d.digits;
    int point = d.point;
    if (point <= 0) {
        s.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    int wanted = point + decimals;
    if (static_cast<int>(s.size()) < wanted + 1) s.append(static_cast<std::size_t>(wanted + 1 - static_cast<int>(s.size())), '0');
    bool roundUp = s[static_cast<std::size_t>(wanted)] >= '5';
    s.resize(static_cast<std::size_t>(wanted));
    if (roundUp) {
        int i = wanted - 1;
        for (; i >= 0; --i) {
            if (s[static_cast<std::size_t>(i)] == '9') {
                s[static_cast<std::size_t>(i)] = '0';
            } else {
                ++s[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            s.insert(s.begin(), '1');
            ++point;
        }
    }
    integer = s.substr(0, static_cast<std::size_t>(point));
    fraction = s.substr(static_cast<std::size_t>(point));
    std::size_t nz = integer.find_first_not_of('0');
    integer = nz == std::string::npos ? "" : integer.substr(nz);
}

std::string Group(const std::string& integer) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(integer[static_cast<std::size_t>(i)]);
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

bool AllZero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

std::vector<std::string> Sections(std::string_view format) {
    std::vector<std::string> sections(1);
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            sections.back().push_back(c);
            if (c == quote) quote = 0;
        } else if (c == '\\' && i + 1 < format.size()) {
            sections.back().push_back(c);
            sections.back().push_back(format[++i]);
        } else if (c == '\'' || c == '"') {
            quote = c;
            sections.back().push_back(c);
        } else if (c == ';') {
            sections.emplace_back();
        } else {
            sections.back().push_back(c);
        }
    }
    return sections;
}

// One section of a custom format applied to a magnitude; `negative` adds the minus sign when
// the rounded number is not zero.
std::string ApplySection(double magnitude, const std::string& f, bool negative) {
    // Read the layout of the placeholders.
    int intPlaceholders = 0, firstIntZero = -1, decimals = 0, lastDecimalZero = 0;
    bool point = false, grouping = false, percent = false;
    int scaleCommas = 0, pendingCommas = 0;
    bool seenDigit = false;
    std::string prefix, suffix;
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        std::string* literal = seenDigit ? &suffix : &prefix;
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                literal->push_back(c);
            continue;
        }
        switch (c) {
        case '\'':
        case '"': quote = c; break;
        case '\\':
            if (i + 1 < f.size()) literal->push_back(f[++i]);
            break;
        case '#':
        case '0':
            seenDigit = true;
            if (!suffix.empty()) suffix.clear(); // literals between placeholders are dropped
            if (point) {
                ++decimals;
                if (c == '0') lastDecimalZero = decimals;
            } else {
                if (pendingCommas) grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstIntZero < 0) firstIntZero = intPlaceholders;
                ++intPlaceholders;
            }
            break;
        case '.':
            if (!point) {
                point = true;
                scaleCommas += pendingCommas;
                pendingCommas = 0;
            }
            break;
        case ',':
            if (!point && seenDigit) ++pendingCommas;
            break;
        case '%':
            percent = true;
            literal->push_back('%');
            break;
        default: literal->push_back(c);
        }
    }
    if (!point) scaleCommas += pendingCommas;
    double v = magnitude;
    if (percent) v *= 100;
    for (int i = 0; i < scaleCommas; ++i) v /= 1000;

    std::string integer, fraction;
    Split(v, decimals, integer, fraction);
    int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    bool zero = integer.empty() && AllZero(fraction);
    if (static_cast<int>(integer.size()) < minInt) integer.insert(0, static_cast<std::size_t>(minInt) - integer.size(), '0');
    while (static_cast<int>(fraction.size()) > lastDecimalZero && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string out = prefix;
    if (negative && !zero) out.insert(0, "-");
    out += grouping ? Group(integer) : integer;
    if (!fraction.empty()) out += "." + fraction;
    out += suffix;
    return out;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// "F2" and the like: the letter and its precision (-1 when none).
bool Standard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    if (format.size() > 3) return false;
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            precision = precision * 10 + (c - '0');
        }
    }
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    return true;
}

std::string Fixed(double value, int decimals, bool grouping) {
    std::string f = grouping ? "#,0" : "0";
    if (decimals > 0) f += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return ApplySection(std::fabs(value), f, value < 0);
}

} // namespace

std::string NumberFormat::Custom(double value, std::string_view format) {
    if (!std::isfinite(value)) return NonFinite(value);
    std::vector<std::string> sections = Sections(format);
    if (sections.size() == 1 || value > 0) return ApplySection(std::fabs(value), sections[0], value < 0);
    if (value < 0) {
        const std::string& section = sections[1].empty() ? sections[0] : sections[1];
        return ApplySection(std::fabs(value), section, sections[1].empty());
    }
    const std::string& section = sections.size() > 2 && !sections[2].empty() ? sections[2] : sections[0];
    return ApplySection(0, section, false);
}

std::optional<std::string> NumberFormat::Format(double value, std::string_view format) {
    if (format.empty()) return StringConvert::FromDouble(value);
    char letter;
    int precision;
    if (!Standard(format, letter, precision)) return Custom(value, format);
    if (!std::isfinite(value)) return NonFinite(value);
    switch (letter) {
    case 'F': return Fixed(value, precision < 0 ? 2 : precision, false);
    case 'N': return Fixed(value, precision < 0 ? 2 : precision, true);
    case 'P': return Fixed(value * 100, precision < 0 ? 2 : precision, true) + "%";
    case 'G':
    case 'R': return StringConvert::FromDouble(value);
    case 'D':
    case 'X':
        if (std::trunc(value) == value && std::fabs(value) < 9.2e18) return FormatInteger(static_cast<long long>(value), format);
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<std::string> NumberFormat::FormatInteger(long long value, std::string_view format) {
    char letter;
    int precision;
    if (format.empty() || !Standard(format, letter, precision) || (letter != 'D' && letter != 'X'))
        return Format(static_cast<double>(value), format.empty() ? "G" : format);
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits;
    if (letter == 'D') {
        digits = std::to_string(magnitude);
    } else {
        char buf[24];
        std::snprintf(buf, sizeof buf, std::isupper(static_cast<unsigned char>(format[0])) ? "%llX" : "%llx",
                      static_cast<unsigned long long>(value));
        digits = buf;
    }
    if (precision > 0 && static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    return (letter == 'D' && value < 0 ? "-" : "") + digits;
}

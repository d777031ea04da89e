/*
 * Writes floating-point numbers, decimals and 64-bit integers as text under a format string.
 * Inputs that need digit work become a Number, a digit string with a decimal scale, so one set of
 * routines serves every kind. ParseStandard then decides the path: a letter with an optional
 * precision goes to ApplyStandard, and other text goes to ApplyCustom as a picture of
 * placeholders. Both paths call Round before writing, because the writers only copy digits and
 * fill in zeros. NaN and infinities are answered before a Number is built, and an empty optional
 * reports a letter that the kind of number does not support.
 */
#include "foundation/formatting/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Decimal.h"

namespace {

// Three bytes in UTF-8, so it has to be matched as a substring and not as one char.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

enum class Kind { Double, Float, Integer, Decimal };

// A number as the formats see it: the value is 0.d1d2d3... times 10^scale. Digits have no
// leading zeros and are empty for zero; integers and decimals may carry trailing zeros.
struct Number {
    // 123.45 is held as "12345" with scale 3, and 0.00123 as "123" with scale -2.
    std::string digits;
    int scale = 0;
    bool negative = false;
    Kind kind = Kind::Double;
};

Number FromFloating(double v, int precision, Kind kind) {
    Number n;
    n.kind = kind;
    n.negative = v < 0;
    // Negative zero also ends here, without a sign, since it is not less than 0.
    if (v == 0) return n;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v)); // d.ddde+XX, correctly rounded
    const char* e = std::strchr(buf, 'e');
    for (const char* p = buf; p != e; ++p)
        if (*p != '.') n.digits.push_back(*p);
    // The printed exponent counts from after the first digit while scale counts from before it,
    // hence the extra 1: 123.45 prints e+02 and gets scale 3.
    n.scale = std::atoi(e + 1) + 1;
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    return n;
}

Number FromMagnitude(std::string digits, int scale, bool negative, Kind kind) {
    Number n;
    n.kind = kind;
    // Zero is represented by empty digits, which the later code tests for, so the digit "0" must
    // not be stored.
    if (digits == "0") return n;
    n.digits = std::move(digits);
    n.scale = scale;
    n.negative = negative;
    return n;
}

Number FromDecimal(const platform::Decimal& d) {
    std::string digits;
    // Digits come out lowest first and are reversed below. For 1.10 the coefficient 110 with scale
    // 2 gives "110" and scale 3 - 2 = 1.
    for (auto c = d.Coefficient(); c != 0; c /= 10) digits.push_back(static_cast<char>('0' + static_cast<int>(c % 10)));
    std::reverse(digits.begin(), digits.end());
    Number n = FromMagnitude(digits.empty() ? "0" : digits, static_cast<int>(digits.size()) - d.Scale(), d.IsNegative(),
                             Kind::Decimal);
    if (n.digits.empty()) n.scale = -d.Scale(); // "0.00" keeps its places in the general format
    return n;
}

// Keeps `pos` digits, the next one deciding with halves away from zero; drops trailing zeros.
// A number that becomes zero loses its sign.
void Round(Number& n, int pos) {
    std::string& d = n.digits;
    // A negative pos leaves i at 0 and unequal to pos, so the number becomes zero without looking
    // at a digit: 0.05 to no decimals has pos -1.
    int i = 0;
    const int length = static_cast<int>(d.size());
    while (i < pos && i < length) ++i;
    // Nines before the cut are dropped and the carry goes to the digit in front of them. If all of
    // them are nines, the number becomes a single 1 one place higher: 9.99 kept to two digits
    // turns from "999", scale 1, into "1", scale 2.
    if (i == pos && i < length && d[static_cast<std::size_t>(i)] >= '5') {
        while (i > 0 && d[static_cast<std::size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++d[static_cast<std::size_t>(i - 1)];
        } else {
            ++n.scale;
            d[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d[static_cast<std::size_t>(i - 1)] == '0') --i;
    }
    d.resize(static_cast<std::size_t>(i));
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
}

void AppendExponent(std::string& out, int value, char symbol, int minDigits, bool positiveSign) {
    out.push_back(symbol);
    if (value < 0) {
        out.push_back('-');
        value = -value;
    } else if (positiveSign) {
        out.push_back('+');
    }
    // The minimum counts digits without the sign: 5 with a minimum of 3 and a forced sign gives
    // "+005" after the symbol.
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// The start of section 0, 1 or 2 (positive, negative, zero); 0 when that section is missing or empty.
std::size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < f.size()) {
        char ch = f[src++];
        // Semicolons inside quotes or after a backslash are literal text and do not end a section.
        if (ch == '\'' || ch == '"') {
            while (src < f.size() && f[src++] != ch) {}
        } else if (ch == '\\') {
            if (src < f.size()) ++src;
        } else if (ch == ';' && --section == 0) {
            // In "0;(0);-" section 1 starts at offset 2 and section 2 at offset 6.
            return src < f.size() && f[src] != ';' ? src : 0;
        }
    }
    return 0;
}

bool IsPerMille(std::string_view f, std::size_t at) { return f.substr(at, kPerMille.size()) == kPerMille; }

std::string ApplyCustom(Number n, std::string_view f) {
    // The section is first chosen from the unrounded value. The loop below measures that section
    // and rounds to fit it, and the second scan after it writes the text.
    std::size_t section = FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0;
    bool scientific, thousandSeps;
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        // INT_MAX stands for no '0' seen yet. firstDigit is the number of placeholders before the
        // first '0', and lastDigit the number up to and including the last one.
        firstDigit = INT_MAX;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        int scaleAdjust = 0;
        for (std::size_t src = section; src < f.size() && f[src] != ';';) {
            char ch = f[src++];
            switch (ch) {
            case '#': ++digitCount; break;
            case '0':
                if (firstDigit == INT_MAX) firstDigit = digitCount;
                lastDigit = ++digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // Commas between placeholders group; commas right before the point scale by 1000 each.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': scaleAdjust += 2; break;
            case '\'':
            case '"':
                while (src < f.size() && f[src++] != ch) {}
                break;
            case '\\':
                if (src < f.size()) ++src;
                break;
            case 'E':
            case 'e':
                // An E is an exponent only when a zero follows, directly or after a sign;
                // otherwise it is literal text.
                if ((src < f.size() && f[src] == '0') ||
                    (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                    while (++src < f.size() && f[src] == '0') {}
                    scientific = true;
                }
                break;
            default:
                if (IsPerMille(f, src - 1)) {
                    scaleAdjust += 3;
                    // The first byte is already consumed, so only the remaining ones are skipped.
                    src += kPerMille.size() - 1;
                }
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas that end where the point stands only scale: "0,," has thousandPos and
            // decimalPos both 1 and a count of 2, so scaleAdjust is -6 and 12000000 is written as
            // 12.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // A scientific picture keeps one significant digit per placeholder. Otherwise the
            // integer digits plus the decimal places are kept: 1234.567 under "0.00" has position
            // 4 + 3 - 1 = 6 and becomes 1234.57.
            Round(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            // A value that rounds to zero is written by the zero section when there is one.
            if (n.digits.empty()) {
                // With no zero section this yields the first one, so -0.01 under "0.0;(0.0)" moves
                // from the bracketed section to "0.0". The digits are now empty, so the repeated
                // pass cannot come back here.
                std::size_t zero = FindSection(f, 2);
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        } else {
            n.negative = false;
            // A zero decimal arrives with a negative scale, which would make '#' places after the
            // point write zeros.
            n.scale = 0;
        }
        break;
    }

    // Both become distances from the point: "#00.0#" has 1 and 4 with decimalPos 3, which turn
    // into 2 and -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0; // integer places always written
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;    // minus the decimals always written
    // The place of the next digit to write: 1 is the units, 0 the first decimal, and negative
    // values lie further right.
    int digPos = scientific ? decimalPos : std::max(n.scale, decimalPos);
    int adjust = scientific ? 0 : n.scale - decimalPos; // digits beyond (> 0) or short of (< 0) the placeholders
    std::string out;
    // A section of its own for negative numbers supplies its own sign, such as brackets.
    if (n.negative && section == 0) out.push_back('-');
    std::size_t cur = 0;
    bool decimalWritten = false;
    auto next = [&]() -> char { return cur < n.digits.size() ? n.digits[cur] : '\0'; };
    auto append = [&](char c) {
        out.push_back(c);
        // digPos still names the digit just written, so callers lower it after append: the 1 of
        // 1234 is at place 4 and gets the comma.
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out.push_back(',');
    };
    for (std::size_t src = section; src < f.size() && f[src] != ';';) {
        char ch = f[src++];
        // The point is included for pictures without integer placeholders: 12.3 under ".00" must
        // write 12 before the point.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // Integer digits beyond the placeholders all go before the first one.
            for (; adjust > 0; --adjust, --digPos) {
                char d = next();
                if (d) ++cur;
                // Trailing zeros are not necessarily stored, so exhausted digits are filled in:
                // 1000 may be just "1" with scale 4.
                append(d ? d : '0');
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char c;
            if (adjust < 0) {
                ++adjust;
                // The number has no digit at this place yet. 5 under "000" gets two leading zeros,
                // while "###" writes nothing there; between the point and the first digit a zero
                // is written even for '#', so 0.05 under "#.##" is ".05".
                c = digPos <= firstDigit ? '0' : '\0';
            } else if (char d = next()) {
                c = d;
                ++cur;
            } else {
                // Past the last digit, zeros are needed up to the last '0' placeholder: 1.5 under
                // "0.0#" drops the final place, but 100 under "###" keeps its two zeros.
                c = digPos > lastDigit ? '0' : '\0';
            }
            if (c) append(c);
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            // The point needs a '0' placeholder after it or a digit left to show, so 5 under
            // "0.##" is written "5".
            if (lastDigit < 0 || (decimalPos < digitCount && next())) {
                out.push_back('.');
                decimalWritten = true;
            }
            break;
        case ',': break;
        case '\'':
        case '"':
            while (src < f.size() && f[src] != ch) out.push_back(f[src++]);
            if (src < f.size()) ++src;
            break;
        case '\\':
            if (src < f.size()) out.push_back(f[src++]);
            break;
        case 'E':
        case 'e': {
            if (!scientific) {
                out.push_back(ch);
                if (src < f.size() && (f[src] == '+' || f[src] == '-')) out.push_back(f[src++]);
                while (src < f.size() && f[src] == '0') out.push_back(f[src++]);
                break;
            }
            bool positiveSign = false;
            int minDigits = 0;
            if (src < f.size() && f[src] == '0') {
                ++minDigits;
            } else if (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0') {
                positiveSign = f[src] == '+';
            } else {
                out.push_back(ch);
                break;
            }
            while (++src < f.size() && f[src] == '0') ++minDigits;
            // decimalPos digits stand before the point, so they are taken off the exponent: 1234
            // under "0.00E+00" has 4 - 1 = 3 and gives 1.23E+03.
            AppendExponent(out, n.digits.empty() ? 0 : n.scale - decimalPos, ch, std::min(minDigits, 10), positiveSign);
            // A later exponent in the same section is then copied as literal text.
            scientific = false;
            break;
        }
        default: out.push_back(ch); // "%", "‰" and every other character as written
        }
    }
    return out;
}

std::string Group(const std::string& integer) {
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(integer[i]);
        std::size_t left = n - 1 - i;
        // A comma follows when the digits still to come form whole groups of three: after the 1 of
        // 1234567 there are 6 left.
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

void AppendFixed(std::string& out, const Number& n, int decimals, bool grouping) {
    std::size_t cur = 0;
    // The caller has already rounded to the wanted decimals; missing digits read as zeros.
    auto take = [&] { return cur < n.digits.size() ? n.digits[cur++] : '0'; };
    if (n.scale > 0) {
        std::string integer;
        for (int k = 0; k < n.scale; ++k) integer.push_back(take());
        out += grouping ? Group(integer) : integer;
    } else {
        out.push_back('0');
    }
    if (decimals <= 0) return;
    out.push_back('.');
    // Zeros between the point and the first digit come from a negative scale: 0.05 to two decimals
    // takes one zero and then the 5.
    int zeros = n.scale < 0 ? std::min(-n.scale, decimals) : 0;
    out.append(static_cast<std::size_t>(zeros), '0');
    for (int k = zeros; k < decimals; ++k) out.push_back(take());
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char exponentSymbol, bool suppressScientific) {
    int digPos = n.scale;
    // 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and becomes 1E-05.
    bool scientific = !suppressScientific && (digPos > maxDigits || digPos < -3);
    if (scientific) digPos = 1;
    std::size_t cur = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos) out.push_back(cur < n.digits.size() ? n.digits[cur++] : '0');
    } else {
        out.push_back('0');
    }
    // The test for a negative digPos lets a zero without digits keep its places, as in "0.00".
    if (cur < n.digits.size() || digPos < 0) {
        out.push_back('.');
        out.append(static_cast<std::size_t>(-digPos), '0');
        out.append(n.digits, cur);
    }
    if (scientific) AppendExponent(out, n.scale - 1, exponentSymbol, 2, true);
}

// "F2" and the like: a letter and at most a two-digit precision (-1 when none). Anything else
// is a custom format.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    std::size_t i = 1;
    precision = -1;
    if (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
        precision = format[i++] - '0';
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
            precision = precision * 10 + (format[i++] - '0');
            // Reading stops once the precision has two digits, so "F123" leaves a character unread
            // and is taken as a custom format.
            if (precision >= 10) break;
        }
    }
    if (i != format.size()) return false;
    letter = format[0];
    return true;
}

// The standard formats that every kind of number has; D, X and R are handled by the callers.
std::optional<std::string> ApplyStandard(Number n, char letter, int precision, int generalDigits) {
    std::string out;
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'F':
    case 'N': {
        int decimals = precision < 0 ? 2 : precision;
        // The scale covers the integer digits, so adding the decimals gives the digits to keep.
        // The sign is tested after rounding, so -0.001 with F2 is "0.00".
        Round(n, n.scale + decimals);
        if (n.negative) out.push_back('-');
        AppendFixed(out, n, decimals, std::toupper(static_cast<unsigned char>(letter)) == 'N');
        return out;
    }
    case 'P': {
        int decimals = precision < 0 ? 2 : precision;
        // Two places up multiplies by 100 without arithmetic: 0.1234 becomes 12.34.
        n.scale += 2;
        Round(n, n.scale + decimals);
        if (n.negative) out.push_back('-');
        AppendFixed(out, n, decimals, true);
        out.push_back('%');
        return out;
    }
    case 'E': {
        // One digit stands before the point, so E2 keeps three: 1234 gives 1.23E+003.
        int digits = (precision < 0 ? 6 : precision) + 1;
        Round(n, digits);
        if (n.negative) out.push_back('-');
        out.push_back(n.digits.empty() ? '0' : n.digits[0]);
        if (digits != 1) out.push_back('.');
        for (int k = 1; k < digits; ++k)
            out.push_back(static_cast<std::size_t>(k) < n.digits.size() ? n.digits[static_cast<std::size_t>(k)] : '0');
        AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, letter, 3, true);
        return out;
    }
    case 'G': {
        char symbol = letter == 'G' ? 'E' : 'e';
        if (precision < 1 && n.kind == Kind::Decimal) {
            // A decimal keeps its scale: 1.10 stays "1.10".
            if (n.negative && !n.digits.empty()) out.push_back('-');
            AppendGeneral(out, n, 0, symbol, true);
            return out;
        }
        // Precision 0 counts as none. Integers pass no general digits, so their full length is the
        // limit, read before Round strips trailing zeros; 1000 therefore stays plain.
        int maxDigits = precision >= 1      ? precision
                        : generalDigits > 0 ? generalDigits
                                            : static_cast<int>(n.digits.size());
        Round(n, maxDigits);
        if (n.negative) out.push_back('-');
        AppendGeneral(out, n, maxDigits, symbol, false);
        return out;
    }
    default: return std::nullopt;
    }
}

std::optional<std::string> FormatFloating(double value, std::string_view format, int digits, int roundTripDigits,
                                          Kind kind) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char letter = 'G';
    int precision = -1;
    if (!format.empty() && !ParseStandard(format, letter, precision))
        return ApplyCustom(FromFloating(value, digits, kind), format);
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    // These letters apply to integers alone.
    case 'D':
    case 'X': return std::nullopt;
    case 'R': {
        // The shortest of the usual and the full precision that reads back as the same value.
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
        double back = std::strtod(buf, nullptr);
        // A float is compared after narrowing, since its short text seldom equals the widened
        // value as a double. For a double, 0.1 + 0.2 reads back differently from 15 digits and
        // needs 17.
        bool exact = kind == Kind::Float ? static_cast<float>(back) == static_cast<float>(value) : back == value;
        int p = exact ? digits : roundTripDigits;
        return ApplyStandard(FromFloating(value, p, kind), letter == 'R' ? 'G' : 'g', p, p);
    }
    default: return ApplyStandard(FromFloating(value, digits, kind), letter, precision, digits);
    }
}

// An integer given as its magnitude and sign; `bits` is its two's complement for "X".
std::optional<std::string> FormatIntegral(unsigned long long magnitude, bool negative, unsigned long long bits,
                                          std::string_view format) {
    std::string digits = std::to_string(magnitude);
    // Taken here because digits may be moved from further down.
    const int scale = static_cast<int>(digits.size());
    negative = negative && magnitude != 0;
    if (format.empty()) return (negative ? "-" : "") + digits;
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision))
        return ApplyCustom(FromMagnitude(std::move(digits), scale, negative, Kind::Integer), format);
    auto padded = [&](std::string text) {
        // Without a precision the value is -1 and nothing is padded.
        if (static_cast<int>(text.size()) < precision)
            text.insert(0, static_cast<std::size_t>(precision) - text.size(), '0');
        return text;
    };
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    // The sign is not counted in the width: -42 with D5 is "-00042".
    case 'D': return (negative ? "-" : "") + padded(std::move(digits));
    case 'X': {
        char buf[24];
        // The letter's case selects the case of the digits, and a negative value shows its two's
        // complement bits, so -1 is sixteen F digits.
        std::snprintf(buf, sizeof buf, letter == 'X' ? "%llX" : "%llx", bits);
        return padded(buf);
    }
    case 'R': return std::nullopt;
    default:
        return ApplyStandard(FromMagnitude(std::move(digits), scale, negative, Kind::Integer), letter, precision, 0);
    }
}

} // namespace

std::string NumberFormat::Custom(double value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Letter formats are not recognised on this path: "F2" is copied as literal text.
    return ApplyCustom(FromFloating(value, 15, Kind::Double), format);
}

std::optional<std::string> NumberFormat::Format(double value, std::string_view format) {
    // 15 significant digits are the usual precision of a double, and 17 are enough to read any
    // double back exactly; for a float these are 7 and 9.
    return FormatFloating(value, format, 15, 17, Kind::Double);
}

std::optional<std::string> NumberFormat::Format(float value, std::string_view format) {
    return FormatFloating(static_cast<double>(value), format, 7, 9, Kind::Float);
}

std::optional<std::string> NumberFormat::Format(const platform::Decimal& value, std::string_view format) {
    if (format.empty()) return value.ToString();
    Number n = FromDecimal(value);
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision)) return ApplyCustom(std::move(n), format);
    // D, X and R reach the default case and give an empty optional.
    return ApplyStandard(std::move(n), letter, precision, 0);
}

std::optional<std::string> NumberFormat::FormatInteger(long long value, std::string_view format) {
    unsigned long long bits = static_cast<unsigned long long>(value);
    // Negating in unsigned arithmetic avoids overflow for the smallest value, whose magnitude 2^63
    // does not fit in a long long.
    return FormatIntegral(value < 0 ? 0ULL - bits : bits, value < 0, bits, format);
}

std::optional<std::string> NumberFormat::FormatUnsigned(unsigned long long value, std::string_view format) {
    return FormatIntegral(value, false, value, format);
}

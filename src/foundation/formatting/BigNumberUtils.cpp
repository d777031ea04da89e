/*
 * Scales a number into a mantissa below 1000 and a count of divisions, then writes the mantissa
 * followed by the suffix at that index. GetFormatValue does the scaling and rounding, and Format
 * adds the text by way of NumberFormat. The suffix table is built once, on first use, and its
 * order gives each index its meaning.
 */
#include "foundation/formatting/BigNumberUtils.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "foundation/formatting/NumberFormat.h"
#include "foundation/formatting/StringExtensions.h"

namespace {

// Dividing an infinity by 1000 never ends: it is shown as the largest finite number.
double Finite(double v) {
    if (!std::isinf(v)) return v;
    engine::Log::Warning("BigNumberUtils: an infinite value is shown as the largest finite number");
    return v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
}

double RoundMantissa(double m, BigNumberUtils::RoundingType type) {
    switch (type) {
    case BigNumberUtils::RoundingType::NearestDigit: {
        // Two decimals, halves away from zero, on the scaled double.
        double scaled = m * 100;
        // Truncation drops the sign's side evenly, so the correction moves away from zero: 123.6
        // becomes 124 and -123.6 becomes -124.
        double whole = std::trunc(scaled);
        if (std::fabs(scaled - whole) >= 0.5) whole += scaled < 0 ? -1 : 1;
        return whole / 100;
    }
    case BigNumberUtils::RoundingType::Ceiling: return std::ceil(m * 100) / 100;
    case BigNumberUtils::RoundingType::Floor: return std::floor(m * 100) / 100;
    }
    return m;
}

} // namespace

double BigNumberUtils::FormattedBigNumber::Scaled() const { return Value * std::pow(Interval, Index); }

const std::vector<std::string>& BigNumberUtils::Postfixes() {
    static const std::vector<std::string> postfixes = [] {
        std::vector<std::string> p{"", "K", "M", "B", "T"};
        // "aa" lands on index 5 and "AAA" on 83; the largest finite double needs index 102, which
        // is "TTT".
        for (int repeat : {2, 3})
            for (char first : {'a', 'A'})
                for (char c = first; c < first + 26; ++c) p.emplace_back(static_cast<std::size_t>(repeat), c);
        return p;
    }();
    return postfixes;
}

BigNumberUtils::FormattedBigNumber BigNumberUtils::GetFormatValue(double value, RoundingType roundingType) {
    value = Finite(value);
    double b = std::fabs(value);
    int count = 0;
    // 1234567 is divided twice and leaves 1.234567 with count 2. NaN fails the comparison and
    // keeps count 0.
    while (b >= Interval) {
        b /= Interval;
        ++count;
    }
    FormattedBigNumber n;
    // The sign is restored before rounding, so Floor takes -1239 to -1.24 and Ceiling takes it to
    // -1.23.
    n.Value = RoundMantissa(value < 0 ? -b : b, roundingType);
    n.Index = count;
    return n;
}

std::string BigNumberUtils::Format(double iValue, RoundingType roundingType, std::string_view iFormat) {
    FormattedBigNumber n = GetFormatValue(iValue, roundingType);
    std::string_view format = n.Index == 0 ? std::string_view(DefaultFormat) : iFormat;
    std::optional<std::string> formatted = NumberFormat::Format(n.Value, format);
    if (!formatted) engine::Log::Error("BigNumberUtils: \"" + std::string(format) + "\" is not a number format");
    std::string text = formatted.value_or("");
    // "###" writes nothing for zero, and a rejected format also leaves the text empty; both become
    // "0".
    if (StringExtensions::IsNullOrWhiteSpace(text)) text.assign(1, '0');
    const auto& postfixes = Postfixes();
    if (n.Index < static_cast<int>(postfixes.size())) text.append(postfixes[static_cast<std::size_t>(n.Index)]);
    return text;
}

#pragma once
#include <string>
#include <string_view>
#include <vector>

// Display text of large numbers in steps of 1000 with a suffix per step.
class BigNumberUtils {
public:
    static constexpr const char* DefaultFormat = "###";
    static constexpr double Interval = 1000.0;

    enum class RoundingType { Floor = 0, Ceiling = 1, NearestDigit = 2 };

    class FormattedBigNumber {
    public:
        double Value = 0; // the signed mantissa, rounded to two decimals
        int Index = 0;    // divisions by 1000, the suffix index
        // Compare Value * 1000^Index.
        friend bool operator<(const FormattedBigNumber& a, const FormattedBigNumber& b) {
            return a.Scaled() < b.Scaled();
        }
        friend bool operator>(const FormattedBigNumber& a, const FormattedBigNumber& b) {
            return a.Scaled() > b.Scaled();
        }

    private:
        double Scaled() const;
    };

    // "1.23K", "179.77TTT": the mantissa written with "###" when below 1000, else with iFormat.
    // An infinite value (which would never finish dividing) is logged and shown as the largest
    // finite double of its sign.
    static std::string Format(double iValue, RoundingType roundingType, std::string_view iFormat);
    static FormattedBigNumber GetFormatValue(double value, RoundingType roundingType);

    // "", "K", "M", "B", "T", "aa".."zz", "AA".."ZZ", "aaa".."zzz", "AAA".."ZZZ".
    static const std::vector<std::string>& Postfixes();
};

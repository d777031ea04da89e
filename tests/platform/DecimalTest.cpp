/*
 * Pins down a base-ten number type made of a sign, a coefficient of up to 96 bits and a scale of
 * up to 28 decimals. Operands mostly come in as text through D, and results are mostly compared as
 * text, because ToString shows the trailing zeros that equality ignores. The operators throw
 * DecimalError when a result does not fit, while the Try functions give an empty result for the
 * same cases.
 */
#include "platform/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using platform::Decimal;
using platform::DecimalError;

namespace {

// A literal that does not parse is reported under its own text, and the test goes on with the
// default value instead of reading an empty result.
Decimal D(const char* text) {
    auto d = Decimal::Parse(text);
    EXPECT_TRUE(d) << text;
    return d.value_or(Decimal());
}

// Takes a callable so that the throw happens inside this try block.
DecimalError::Kind ErrorOf(auto&& op) {
    try {
        op();
    } catch (const DecimalError& e) {
        return e.kind();
    }
    // Without this an operation that throws nothing would pass wherever Overflow is expected,
    // since the value returned below is there only to satisfy the return type.
    ADD_FAILURE() << "no error";
    return DecimalError::Kind::Overflow;
}

} // namespace

TEST(Decimal, ArithmeticIsExactInBaseTen) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    // The scale of the text matters. Addition keeps the larger scale (1.5 + 1.5 = 3.0),
    // multiplication adds the scales (0.5 * 0.2 = 0.10), and division adds only the digits it
    // needs (10 / 4 = 2.5). In the rounding cases, 3 units of the 28th decimal times 0.5 is 1.5
    // units and goes to 2, while 1 unit times 0.5 goes to 0: both ties end on the even digit.
    const Case cases[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1.10", '+', "2.205", "3.305"},
        {"1.5", '+', "1.5", "3.0"},
        {"5", '-', "7.25", "-2.25"},
        {"-1.5", '-', "-1.5", "0.0"},
        {"0.5", '*', "0.2", "0.10"},
        {"-3", '*', "1.25", "-3.75"},
        {"10", '/', "4", "2.5"},
        {"1", '/', "8", "0.125"},
        {"1.00", '/', "2", "0.50"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"-2", '/', "3", "-0.6666666666666666666666666667"},
        {"100", '/', "0.01", "10000"},
        {"79228162514264337593543950335", '/', "10", "7922816251426433759354395033.5"},
        {"79228162514264337593543950335", '-', "1", "79228162514264337593543950334"},
        // Results beyond 96 bits lose digits, rounding half to even.
        {"0.0000000000000000000000000001", '*', "0.5", "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000003", '*', "0.5", "0.0000000000000000000000000002"},
        {"79228162514264337593543950335", '+', "0.4", "79228162514264337593543950335"},
        {"1.2345678901234567890123456789", '*', "10", "12.345678901234567890123456789"},
        {"7.9228162514264337593543950335", '*', "2", "15.845632502852867518708790067"},
    };
    for (const Case& c : cases) {
        Decimal a = D(c.a), b = D(c.b);
        // Anything other than '+', '-' or '*' is taken as division, so a new operator in the table
        // needs its own branch here.
        Decimal r = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
        EXPECT_EQ(r.ToString(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(Decimal, OverflowAndDivisionByZeroAreErrors) {
    const Decimal max = Decimal::MaxValue();
    EXPECT_EQ(ErrorOf([&] { return max + Decimal(1); }), DecimalError::Kind::Overflow);
    EXPECT_EQ(ErrorOf([&] { return Decimal::MinValue() - Decimal(1); }), DecimalError::Kind::Overflow);
    EXPECT_EQ(ErrorOf([&] { return max * Decimal(2); }), DecimalError::Kind::Overflow);
    // Dividing by 0.5 doubles the value, so a division can overflow too.
    EXPECT_EQ(ErrorOf([&] { return max / D("0.5"); }), DecimalError::Kind::Overflow);
    EXPECT_EQ(ErrorOf([&] { return Decimal(1) / Decimal(0); }), DecimalError::Kind::DivideByZero);
    // Zero over zero is a division by zero as well, and a zero written with decimals still counts
    // as zero.
    EXPECT_EQ(ErrorOf([&] { return Decimal(0) / D("0.000"); }), DecimalError::Kind::DivideByZero);
    EXPECT_EQ(ErrorOf([&] { return Decimal(std::numeric_limits<double>::infinity()); }), DecimalError::Kind::Overflow);
    // NaN is reported with the same kind as a value that is too large.
    EXPECT_EQ(ErrorOf([&] { return Decimal(std::nan("")); }), DecimalError::Kind::Overflow);
    EXPECT_EQ(ErrorOf([&] { return Decimal(1e29); }), DecimalError::Kind::Overflow);
    // Half the maximum is about 3.96e28: a valid Decimal, but far above the 64-bit limit of about
    // 9.22e18.
    EXPECT_EQ(ErrorOf([&] { return (max * D("0.5")).ToInt64(); }), DecimalError::Kind::Overflow);

    EXPECT_FALSE(Decimal::TryAdd(max, Decimal(1)));
    EXPECT_FALSE(Decimal::TryDivide(Decimal(1), Decimal()));
    EXPECT_FALSE(Decimal::TryMultiply(max, max));
    EXPECT_EQ(Decimal::TrySubtract(max, Decimal(1))->ToString(), "79228162514264337593543950334");
    // Repeated growth leaves the range after enough steps.
    Decimal b = 1;
    int steps = 0;
    // The loop ends on the first empty result: 10^28 still fits below the maximum of about 7.9e28
    // and 10^29 does not, which gives 28 steps.
    while (auto next = Decimal::TryMultiply(b, Decimal(10))) {
        b = *next;
        ++steps;
    }
    EXPECT_EQ(steps, 28);
}

TEST(Decimal, FromDoubleRoundsToFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Fifteen digits are counted from the first non-zero one: 123456789.123456789 keeps nine
    // before the point and six after. Zeros at the end of the fraction are dropped, so 0.1 stays
    // "0.1". 1e-30 lies below the 28th decimal and becomes 0.
    const Case cases[] = {
        {0.1, "0.1"},
        {100.0, "100"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789.123456789, "123456789.123457"},
        {-0.0625, "-0.0625"},
        {1e20, "100000000000000000000"},
        {1.5e-20, "0.000000000000000000015"},
        {1e-30, "0"},
        {0.0, "0"},
        {12345678901234567890.0, "12345678901234600000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decimal(c.value).ToString(), c.text) << c.value;
    // A float has 7 significant digits of its own.
    EXPECT_EQ(Decimal(0.1f).ToString(), "0.1");
    EXPECT_EQ(Decimal(1.0f / 3).ToString(), "0.3333333");
    // A float cannot hold 16777217 and stores 16777216, which seven digits turn into 16777220.
    EXPECT_EQ(Decimal(16777217.0f).ToString(), "16777220");
    EXPECT_EQ(Decimal(-2.5e-3f).ToString(), "-0.0025");
    EXPECT_FALSE(Decimal::TryFromFloat(std::numeric_limits<float>::infinity()));
    // Finite, but above the largest Decimal.
    EXPECT_FALSE(Decimal::TryFromFloat(1e30f));
    EXPECT_DOUBLE_EQ(D("0.3").ToDouble(), 0.3);
    EXPECT_DOUBLE_EQ(D("-12.5").ToDouble(), -12.5);
    // The fraction is cut off towards zero; rounding down would give -13.
    EXPECT_EQ(D("-12.99").ToInt64(), -12);
    EXPECT_EQ(Decimal(9223372036854775807LL).ToInt64(), 9223372036854775807LL);
    // The magnitude of this value is one more than the largest long long, so simply negating it in
    // the signed type would overflow.
    EXPECT_EQ(Decimal(std::numeric_limits<long long>::min()).ToInt64(), std::numeric_limits<long long>::min());
}

TEST(Decimal, ComparesByValue) {
    // Equality looks at the value, not at the scale, and the next line shows the same for the sign
    // of a zero.
    EXPECT_EQ(D("1.0"), D("1.00"));
    EXPECT_EQ(D("-0.0"), Decimal(0));
    EXPECT_LT(D("-1"), D("0.5"));
    EXPECT_LT(D("-2"), D("-1.5"));
    EXPECT_GT(D("0.3333333333333333333333333334"), Decimal(1) / Decimal(3));
    // One third is stored as 28 threes, so multiplying back gives 28 nines and not 1.
    EXPECT_EQ((Decimal(1) / Decimal(3)) * Decimal(3), D("0.9999999999999999999999999999"));
}

TEST(Decimal, RoundingOperations) {
    struct Case {
        const char* value;
        const char* floor;
        const char* ceiling;
        const char* truncate;
        const char* round;
    };
    // Floor goes towards minus infinity and Truncate towards zero, so -0.2 gives -1 and 0. Round
    // sends ties to the even neighbour: 1.5 and 2.5 both give 2. A negative value that becomes
    // zero prints without a minus sign.
    const Case cases[] = {
        {"1.5", "1", "2", "1", "2"},
        {"2.5", "2", "3", "2", "2"},
        {"-1.5", "-2", "-1", "-1", "-2"},
        {"-2.5", "-3", "-2", "-2", "-2"},
        {"3", "3", "3", "3", "3"},
        {"-0.2", "-1", "0", "0", "0"},
        {"0.0000000000000000000000000001", "0", "1", "0", "0"},
    };
    for (const Case& c : cases) {
        Decimal d = D(c.value);
        EXPECT_EQ(Decimal::Floor(d).ToString(), c.floor) << c.value;
        EXPECT_EQ(Decimal::Ceiling(d).ToString(), c.ceiling) << c.value;
        EXPECT_EQ(Decimal::Truncate(d).ToString(), c.truncate) << c.value;
        EXPECT_EQ(Decimal::Round(d).ToString(), c.round) << c.value;
    }
    // Parsed from text, 1.005 is an exact tie and goes to the even 1.00; the extra digit in 1.0051
    // puts it above the tie.
    EXPECT_EQ(Decimal::Round(D("1.005"), 2).ToString(), "1.00");
    EXPECT_EQ(Decimal::Round(D("1.0051"), 2).ToString(), "1.01");
    // Asking for more decimals than the value has adds no zeros.
    EXPECT_EQ(Decimal::Round(D("1.5"), 3).ToString(), "1.5");
}

TEST(Decimal, ParseAndText) {
    EXPECT_EQ(D("+12.50").ToString(), "12.50");
    EXPECT_EQ(D(".5").ToString(), "0.5");
    // The input has 29 decimals, one too many: 1.5 units of the 28th round to 2.
    EXPECT_EQ(D("0.00000000000000000000000000015").ToString(), "0.0000000000000000000000000002");
    // Exponents and leading spaces are refused, and the last entry is the maximum plus one.
    for (const char* bad : {"", "-", ".", "1.2.3", "1e5", "abc", " 1", "79228162514264337593543950336"})
        EXPECT_FALSE(Decimal::Parse(bad)) << bad;
    // Each of these two calls goes one past a limit, first the coefficient and then the scale.
    EXPECT_FALSE(Decimal::FromParts(Decimal::kMaxCoefficient + 1, 0, false));
    EXPECT_FALSE(Decimal::FromParts(1, 29, false));
    EXPECT_EQ(Decimal::FromParts(12345, 3, true)->ToString(), "-12.345");
}

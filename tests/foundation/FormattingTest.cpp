/*
 * Pins the exact text and values that the formatting, parsing and logging helpers return. Most
 * tests walk a table of input and expected output in one loop and stream the input into the
 * failure message, so a failing row names itself. Where a helper must also report a problem, a
 * LogCapture is created before the call and its lines are counted afterwards, so its scope decides
 * which calls are counted. Expected strings are compared character by character, so a change in
 * rounding, sign or padding shows up here first.
 */
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/formatting/BigNumberUtils.h"
#include "foundation/formatting/CustomDebug.h"
#include "foundation/state_and_time/DateTimeExtension.h"
#include "foundation/formatting/DebugLogStringExtensions.h"
#include "foundation/formatting/FormattedLog.h"
#include "foundation/formatting/NumberFormat.h"
#include "foundation/formatting/ParseUtil.h"
#include "foundation/formatting/SingularToPlural.h"
#include "foundation/formatting/StringExtensions.h"
#include "platform/Decimal.h"
#include "support/LogCapture.h"

namespace formattest {
enum class Element { None = 0, Fire = 1, Water = 2 };
BOOST_DESCRIBE_ENUM(Element, None, Fire, Water)
} // namespace formattest

using R = BigNumberUtils::RoundingType;

// One row shared by the three NumberFormat tables: the input, the format string and the exact text
// expected back.
struct FormatCase {
    double value;
    const char* format;
    const char* text;
};

TEST(BigNumberUtils, Format) {
    struct Case {
        double value;
        R rounding;
        const char* text;
    };
    // The largest finite double is about 1.7977e308, which is 179.77 times 1000 to the power 102,
    // so it ends on postfix 102, "TTT".
    const double max = std::numeric_limits<double>::max();
    // The unit is chosen before rounding: 999999 is scaled to 999.999K and Ceiling makes it
    // 1000.00K, not 1.00M. Floor goes towards minus infinity, so -1234 becomes -1.24K while
    // NearestDigit gives -1.23K. Values below 1000 get neither a postfix nor decimals, whatever
    // the format asks for: 12.345 prints as 12, and 999.5 rounds to 1000 without becoming 1.00K.
    const Case cases[] = {
        {0, R::Floor, "0"},
        {0, R::NearestDigit, "0"},
        {0.4, R::NearestDigit, "0"},
        {999, R::NearestDigit, "999"},
        {999.5, R::NearestDigit, "1000"},
        {12.345, R::Floor, "12"},
        {1500, R::Floor, "1.50K"},
        {1234, R::NearestDigit, "1.23K"},
        {1235, R::NearestDigit, "1.24K"},
        {1000000, R::NearestDigit, "1.00M"},
        {1e15, R::NearestDigit, "1.00aa"},
        {999999, R::Ceiling, "1000.00K"},
        {1500, R::Ceiling, "1.50K"},
        {-1500, R::Floor, "-1.50K"},
        {-1234, R::Floor, "-1.24K"},
        {-1234, R::NearestDigit, "-1.23K"},
        {1000.5, R::NearestDigit, "1.00K"},
        {1005, R::NearestDigit, "1.00K"}, // 1.005 is stored just below the half
        {2500000000.0, R::Floor, "2.50B"},
        {7.5e12, R::Floor, "7.50T"},
        {1e18, R::Floor, "1.00bb"},
        {1e93, R::NearestDigit, "1.00AA"},
        {max, R::NearestDigit, "179.77TTT"},
    };
    for (const Case& c : cases) EXPECT_EQ(BigNumberUtils::Format(c.value, c.rounding, "###.00"), c.text) << c.value;
}

TEST(BigNumberUtils, InfinityAndNaNFinish) {
    LogCapture log;
    const double inf = std::numeric_limits<double>::infinity();
    // An infinite input prints like the largest finite double with its sign kept, because dividing
    // infinity by 1000 would never bring it down to a unit.
    EXPECT_EQ(BigNumberUtils::Format(inf, R::NearestDigit, "###.00"), "179.77TTT");
    EXPECT_EQ(BigNumberUtils::Format(-inf, R::NearestDigit, "###.00"), "-179.77TTT");
    EXPECT_EQ(BigNumberUtils::Format(std::nan(""), R::Floor, "###.00"), "NaN");
    // The count is still two after the NaN call, so NaN gives its text without a warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);          // every infinite input says so
    // The number part falls back to "0" but the postfix for 1500 is still appended, so a refused
    // format yields readable text instead of an empty string.
    EXPECT_EQ(BigNumberUtils::Format(1500, R::Floor, "D"), "0K"); // not a format for a double: logged
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(BigNumberUtils, PostfixesAndFormattedValue) {
    // The position in this list is the power of 1000. Index 4 is T, 5 to 30 run from aa to zz, 31
    // to 56 from AA to ZZ, 57 to 82 from aaa to zzz, and 83 to 108 from AAA to ZZZ, which gives
    // 109 entries. Inserting or removing one would shift every larger unit.
    const auto& p = BigNumberUtils::Postfixes();
    ASSERT_EQ(p.size(), 109u);
    EXPECT_EQ(p[4], "T");
    EXPECT_EQ(p[5], "aa");
    EXPECT_EQ(p[30], "zz");
    EXPECT_EQ(p[31], "AA");
    EXPECT_EQ(p[57], "aaa");
    EXPECT_EQ(p[102], "TTT");
    EXPECT_EQ(p[108], "ZZZ");
    auto a = BigNumberUtils::GetFormatValue(1500, R::Floor);
    EXPECT_EQ(a.Index, 1);
    EXPECT_DOUBLE_EQ(a.Value, 1.5);
    auto b = BigNumberUtils::GetFormatValue(999, R::Floor);
    // The unit has to weigh more than the scaled number: by Value alone, 999 would rank above the
    // 1.5 that stands for 1500.
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(a > b);
}

TEST(NumberFormat, CustomFormats) {
    // '#' prints nothing for a missing digit, so 0 with "###" is empty and 0.5 with "###.00" is
    // ".50". Halves round away from zero on the decimal digits, not the stored binary value: 1.005
    // is stored slightly below itself and still gives 1.01. A result that rounds to zero loses its
    // minus sign. A comma after the last digit divides by 1000, so 1500000 with "#,0," prints
    // 1,500, and '%' multiplies by 100.
    const FormatCase cases[] = {
        {0, "###", ""},
        {0.5, "###", "1"},
        {0.49, "###", ""},
        {1234.5, "###", "1235"},
        {0.5, "###.00", ".50"},
        {1.005, "###.00", "1.01"},
        {2.345, "###.00", "2.35"},
        {-1.5, "###.00", "-1.50"},
        {-0.001, "###.00", ".00"},
        {1234.5, "#,0.##", "1,234.5"},
        {0, "#,0.##", "0"},
        {5, "#,0.##", "5"},
        {1234567.891, "#,0.##", "1,234,567.89"},
        {0.125, "0.0#", "0.13"},
        {42, "000", "042"},
        {0.256, "0%", "26%"},
        {1500000, "#,0,", "1,500"},
        {-5, "0;(0)", "(5)"},
        {0, "0;-0;zero", "zero"},
        {1e20, "###", "100000000000000000000"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(NumberFormat::Custom(c.value, c.format), c.text) << c.value << " " << c.format;
    EXPECT_EQ(NumberFormat::Format(1234.567, "N1"), "1,234.6");
    // A half goes up to 3 here; rounding to the even neighbour would give 2.
    EXPECT_EQ(NumberFormat::Format(2.5, "F0"), "3");
    EXPECT_EQ(NumberFormat::Format(0.1234, "P1"), "12.3%");
    EXPECT_EQ(NumberFormat::FormatInteger(7, "D3"), "007");
    EXPECT_EQ(NumberFormat::FormatInteger(255, "X"), "FF");
    // "D" is for integers only, so a double gets an empty result that the caller has to check.
    EXPECT_FALSE(NumberFormat::Format(1.5, "D"));
}

// Literals stay where the format writes them, exponents, per mille, escapes and the zero section.
TEST(NumberFormat, CustomFormatsPlaceEveryCharacter) {
    // Digits fill the placeholders from the right, and literals stay put even beside an unused
    // '#': the '-' in "-5" from "#-#" is a literal, not a sign. Two trailing commas divide by a
    // million, so 1234567890 prints as 1,235. The per mille sign multiplies by 1000. "E+00" writes
    // the exponent's sign in both directions, "E-00" only when it is negative. The section is
    // chosen again after rounding: -0.1 with "0;(0);zero" rounds to zero and takes the third
    // section.
    const FormatCase cases[] = {
        {5551234567, "(###) ###-####", "(555) 123-4567"},
        {12345, "##-##-#", "12-34-5"},
        {5, "#-#", "-5"},
        {1234.5678, "00000", "01235"},
        {1234567890, "#,#", "1,234,567,890"},
        {1234567890, "#,##0,,", "1,235"},
        {0.3697, "%#0.00", "%36.97"},
        {0.00354, "#0.##\xE2\x80\xB0", "3.54\xE2\x80\xB0"},
        {1503.92311, "0.0##e+00", "1.504e+03"},
        {1503.92311, "0.0##E-00", "1.504E03"},
        {0.000123, "0.0E0", "1.2E-4"},
        {0, "0.00E+00", "0.00E+00"},
        {12, "\\#0", "#12"},
        {12, "'#'0", "#12"},
        {5, "0 \"pts\"", "5 pts"},
        {7, "Lv.0", "Lv7.0"},
        {1234, "##;(##)", "1234"},
        {-1234, "##;(##)", "(1234)"},
        {0, "#0.0#;(#0.0#);-\\0-", "-0-"},
        {-0.1, "0;(0);zero", "zero"}, // rounds to zero in the negative section
        {0.1, "0;(0);zero", "zero"},
        {-0.1, "0;(0)", "0"},
        {-5, "0;;zero", "-5"}, // an empty negative section falls back to the first
        {1234.5, "#,##0.00", "1,234.50"},
        {1e-5, "0.00", "0.00"},
        {0.005, "0.00", "0.01"},
        {99.995, "0.00", "100.00"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(NumberFormat::Custom(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberFormat, StandardFormats) {
    // Without a precision, F, N and P give two decimals and E gives six. E pads its exponent to
    // three digits, G to two. G turns to an exponent at 1e15 and below 0.0001. "R" stays short
    // when that reads back exactly, as for 0.1, and uses 17 digits for 1/3. The same entry point
    // takes custom formats too, as the row with "0" shows.
    const FormatCase cases[] = {
        {12345.6789, "F", "12345.68"},
        {12345.6789, "F0", "12346"},
        {12345.6789, "F6", "12345.678900"},
        {12345.6789, "N", "12,345.68"},
        {12345.6789, "E", "1.234568E+004"},
        {12345.6789, "E10", "1.2345678900E+004"},
        {12345.6789, "e4", "1.2346e+004"},
        {12345.6789, "G", "12345.6789"},
        {12345.6789, "G7", "12345.68"},
        {123456789, "N4", "123,456,789.0000"},
        {0.12345, "P", "12.35%"},
        {-0.5, "P0", "-50%"},
        {-0.001, "F2", "0.00"},
        {1e15, "G", "1E+15"},
        {0.00001, "G", "1E-05"},
        {0.0001, "G", "0.0001"},
        {1.0 / 3, "R", "0.33333333333333331"},
        {0.1, "R", "0.1"},
        {0.5, "0", "1"},
        {-2.5, "F0", "-3"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
    // These letters have no meaning for a double, so the result is empty rather than a guess at
    // some text.
    for (const char* bad : {"D", "X2", "C", "Z"}) EXPECT_FALSE(NumberFormat::Format(1.5, bad)) << bad;
    // NaN and the infinities have fixed words, and neither a standard nor a custom format changes
    // them.
    EXPECT_EQ(NumberFormat::Format(std::nan(""), "N2"), "NaN");
    EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<double>::infinity(), "0.00"), "-Infinity");
}

// Integers keep every digit, floats have 7 significant digits, decimals keep their scale.
TEST(NumberFormat, EachKindOfNumberKeepsItsPrecision) {
    // This number lies above 2^53, so a detour through double would change its last digits.
    EXPECT_EQ(NumberFormat::FormatInteger(123456789012345678LL, "N0"), "123,456,789,012,345,678");
    EXPECT_EQ(NumberFormat::FormatInteger(-123456789012345678LL, "#,0"), "-123,456,789,012,345,678");
    // The precision of D counts digits, not the sign: 5 is padded to 005 and the minus goes in
    // front.
    EXPECT_EQ(NumberFormat::FormatInteger(-5, "D3"), "-005");
    // Four significant digits of 12345 are 1.2345 rounded half up to 1.235, and the value needs
    // more digits than G4 allows, hence the exponent.
    EXPECT_EQ(NumberFormat::FormatInteger(12345, "G4"), "1.235E+04");
    EXPECT_EQ(NumberFormat::FormatInteger(1200, "G"), "1200");
    EXPECT_EQ(NumberFormat::FormatInteger(255, "x4"), "00ff");
    EXPECT_EQ(NumberFormat::FormatInteger(5, "F2"), "5.00");
    EXPECT_EQ(NumberFormat::FormatInteger(-5, "0;(0)"), "(5)");
    EXPECT_FALSE(NumberFormat::FormatInteger(5, "R"));
    // The largest unsigned 64-bit value does not fit a signed one, which is why unsigned numbers
    // have their own entry point.
    EXPECT_EQ(NumberFormat::FormatUnsigned(18446744073709551615ULL, "N0"), "18,446,744,073,709,551,615");

    // As a double, 0.1f is about 0.10000000149, so formatting it as one would show 0.100000001.
    // Cutting it to seven significant digits first gives the clean zeros.
    EXPECT_EQ(NumberFormat::Format(0.1f, "0.000000000"), "0.100000000");
    EXPECT_EQ(NumberFormat::Format(0.1, "0.000000000"), "0.100000000");
    EXPECT_EQ(NumberFormat::Format(1.0f / 3, "G"), "0.3333333");
    // "R" goes past seven digits, because nine are needed to tell neighbouring floats apart.
    EXPECT_EQ(NumberFormat::Format(1.0f / 3, "R"), "0.333333343");
    // The literal is already rounded to 16777216 when stored as a float. Seven significant digits
    // of that are 1.677722e7, which prints as 16777220.
    EXPECT_EQ(NumberFormat::Format(16777217.0f, "F0"), "16777220");

    // Dereferences the parse result unchecked, so it must only be given text that is a valid
    // decimal.
    auto dec = [](const char* text) { return *platform::Decimal::Parse(text); };
    // A decimal remembers its trailing zeros, and both the empty format and G must keep them.
    EXPECT_EQ(NumberFormat::Format(dec("1.10"), ""), "1.10");
    EXPECT_EQ(NumberFormat::Format(dec("1.10"), "G"), "1.10");
    EXPECT_EQ(NumberFormat::Format(dec("0.00"), "G"), "0.00");
    EXPECT_EQ(NumberFormat::Format(dec("1234567.5"), "N0"), "1,234,568");
    EXPECT_EQ(NumberFormat::Format(dec("2.25"), "0.0"), "2.3");
    EXPECT_EQ(NumberFormat::Format(dec("-0.04"), "F1"), "0.0");
    // This is 2^96 - 1, the largest 96-bit integer. Its 29 digits are far beyond a double, so
    // decimals cannot be formatted through one.
    EXPECT_EQ(NumberFormat::Format(dec("79228162514264337593543950335"), "#,0"),
              "79,228,162,514,264,337,593,543,950,335");
    EXPECT_FALSE(NumberFormat::Format(dec("1"), "D"));
}

TEST(StringExtensions, CompositeFormatting) {
    using formattest::Element;
    EXPECT_EQ(StringExtensions::Formats("a {0}", 5), "a 5");
    EXPECT_EQ(StringExtensions::Formats("{1}{0}{1}", "x", 2), "2x2");
    // Doubled braces stand for one brace each, so this reads as a literal "{", the item {0} and a
    // literal "}".
    EXPECT_EQ(StringExtensions::Formats("{{{0}}}", 1), "{1}");
    // An enum prints the name described for it and a bool prints with a capital letter.
    EXPECT_EQ(StringExtensions::Formats("{0} {1} {2}", Element::Fire, true, 1.5), "Fire True 1.5");
    EXPECT_EQ(StringExtensions::Formats("{0:#,0.##}%", 1234.567), "1,234.57%");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(StringExtensions::Formats("[{0,4}][{0,-4}]", 7), "[   7][7   ]");
    EXPECT_EQ(StringExtensions::Formats("{0:N0}", 1234567LL), "1,234,567");
    EXPECT_EQ(StringExtensions::Formats("{0}", 0.1f), "0.1");
    // Without a format a double shows 15 significant digits and a float 7, so this text does not
    // read back as exactly the same number.
    EXPECT_EQ(StringExtensions::Formats("{0}", 1.0 / 3), "0.333333333333333");
    EXPECT_EQ(StringExtensions::Formats("no placeholders"), "no placeholders");
}

TEST(StringExtensions, CompositeFormatItems) {
    EXPECT_EQ(StringExtensions::Formats("[{0 , 5 }]", 7), "[    7]");
    // The width is a minimum: "12,345" already has six characters, so nothing is added or cut.
    EXPECT_EQ(StringExtensions::Formats("[{0,-6:N0}]", 12345), "[12,345]");
    EXPECT_EQ(StringExtensions::Formats("[{0,8:0.00}]", -1.5), "[   -1.50]");
    EXPECT_EQ(StringExtensions::Formats("{0:(###) ###-####}", 5551234567LL), "(555) 123-4567");
    // The format seen here is "#}0". The digit 5 goes to the last placeholder, the '#' stays empty
    // and the brace is copied as a literal.
    EXPECT_EQ(StringExtensions::Formats("{0:#}}0}", 5), "}5"); // "}}" inside a format is a brace of the format
    EXPECT_EQ(StringExtensions::Formats("{0:0.000000000}", 0.1f), "0.100000000");
    EXPECT_EQ(StringExtensions::Formats("{0:N0}", *platform::Decimal::Parse("1234.5")), "1,235");
    EXPECT_EQ(StringExtensions::Formats("{0}", *platform::Decimal::Parse("1.50")), "1.50");
    EXPECT_EQ(StringExtensions::Formats("{0:N0}", 123456789012345678LL), "123,456,789,012,345,678");
    EXPECT_EQ(StringExtensions::Formats("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]"); // two UTF-16 units
    // A bool has no use for a format, so "X" is ignored and not reported as an error.
    EXPECT_EQ(StringExtensions::Formats("{0:X}", true), "True");
}

TEST(StringExtensions, BadCompositeFormatsAreLoggedAndReturnedAsTheyAre) {
    // The only argument is the double 1.5, which makes "{1}" point past the end and "{0:D}" an
    // integer format on a double. Spaces are accepted after the index but not before it, so "{ 0}"
    // fails.
    const char* bad[] = {"{0",        "0}", "{1}",  "{a}",  "{0:D}", "{}",       "{0,x}",
                         "{ 0 :{1}}", "}{", "{ 0}", "{0,5", "{0:C}", "{1000000}"};
    for (const char* text : bad) {
        // A fresh capture for each text keeps the count at one per bad format instead of adding up
        // over the loop.
        LogCapture log;
        EXPECT_EQ(StringExtensions::Formats(text, 1.5), text) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << text;
    }
}

TEST(StringExtensions, Texts) {
    // Only the lower-case tag is replaced; "<BR>" stays as it is.
    EXPECT_EQ(StringExtensions::ConvertLineFeedCode("a<br>b<BR>c<br><br>"), "a\nb<BR>c\n\n");
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(""));
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(" \t\n\xE3\x80\x80")); // ideographic space
    EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace(" x "));
    EXPECT_TRUE(StringExtensions::IsNotNullOrWhiteSpace(std::string("x")));
    // The last piece holds whatever is left, here a single character.
    EXPECT_EQ(StringExtensions::SubstringAtCount("abcdefg", 3), (std::vector<std::string>{"abc", "def", "g"}));
    EXPECT_TRUE(StringExtensions::SubstringAtCount("", 3).empty());
    // A piece length of zero gives an empty list, since no number of empty pieces could use up the
    // text.
    EXPECT_TRUE(StringExtensions::SubstringAtCount("abc", 0).empty());
    // Characters, not bytes.
    EXPECT_EQ(StringExtensions::SubstringAtCount("\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 2),
              (std::vector<std::string>{"\xE3\x81\x82\xE3\x81\x84", "\xE3\x81\x86"}));
}

TEST(SingularToPlural, Rules) {
    struct Case {
        const char* word;
        const char* plural;
    };
    // The rules look only at how the word ends, so a compound name follows its last word. They do
    // not notice a word that is already plural: "UserGachaTickets" ends in s and gets "es" like
    // "Boss".
    const Case cases[] = {{"Skill", "Skills"},
                          {"Boss", "Bosses"},
                          {"Status", "Statuses"},
                          {"Hero", "Heroes"},
                          {"Box", "Boxes"},
                          {"Leaf", "Leaves"},
                          {"Knife", "Knives"},
                          {"Enemy", "Enemies"},
                          {"Hierarchy", "Hierarchies"},
                          {"Day", "Days"},
                          {"Key", "Keys"},
                          {"Unit", "Units"},
                          {"Skyway", "Skywaies"},
                          {"Match", "Matches"},
                          {"Brush", "Brushes"},
                          {"UserGachaTickets", "UserGachaTicketses"},
                          {"DungeonHierarchy", "DungeonHierarchies"},
                          {"UnitLevelStatus", "UnitLevelStatuses"},
                          {"Weapon", "Weapons"}};
    for (const Case& c : cases) EXPECT_EQ(SingularToPlural::ConvertToMultiple(c.word), c.plural) << c.word;
}

TEST(ParseUtil, SafeParse) {
    const std::int64_t def = 0;
    // Builds the expected value with the parser itself, so these comparisons prove that two
    // spellings agree, not that the ticks are right; the 1970 checks anchor those. Month, day and
    // hour are left unpadded. A failed parse gives -1, which no valid date can equal.
    auto ticks = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        auto t = ParseUtil::TryParseDateTime(std::to_string(y) + "-" + std::to_string(mo) + "-" + std::to_string(d) +
                                             " " + std::to_string(h) + ":" + (mi < 10 ? "0" : "") + std::to_string(mi) +
                                             ":" + (s < 10 ? "0" : "") + std::to_string(s));
        return t.value_or(-1);
    };
    // 1970-01-01 is 621355968000000000 ticks.
    EXPECT_EQ(ParseUtil::SafeParse("1970-01-01 00:00:00", def), 621355968000000000LL);
    EXPECT_EQ(ParseUtil::SafeParse("1970/01/01", def), 621355968000000000LL);
    // A tick is 100 nanoseconds, so half a second is 5000000 ticks.
    EXPECT_EQ(ParseUtil::SafeParse("2024-02-29T12:30:15.5", def), ticks(2024, 2, 29, 12, 30, 15) + 5000000);
    EXPECT_EQ(ParseUtil::SafeParse("2024/5/1 9:05", def), ticks(2024, 5, 1, 9, 5, 0));
    // Year 1 is tick 0, a valid result. The default of 77 is what tells it apart from a failure.
    EXPECT_EQ(ParseUtil::SafeParse("0001-01-01 00:00:00", 77), 0);
    EXPECT_EQ(ParseUtil::SafeParse(std::nullopt, 77), 77);
    {
        LogCapture log;
        // Missing and empty text both mean "no date": the default comes back and nothing is
        // logged, unlike for malformed text.
        EXPECT_EQ(ParseUtil::SafeParse("", 77), 77);
        EXPECT_TRUE(log.Lines().empty());
    }
    // Besides bad syntax this covers days missing from the calendar (2023 is no leap year), hour
    // 24, two-digit years, and offsets that push a valid local time out of range: midnight of
    // 0001-01-01 at +14:00 would lie 14 hours before tick 0.
    const char* bad[] = {"yesterday",
                         "2023-02-29",
                         "2024-13-01",
                         "2024-01-01 24:00:00",
                         "2024-01-01 10:61",
                         "2024-01-01 10:00:00 junk",
                         "24-01-01",
                         "2024-01-01T",
                         "2024-01-01 10:00:00+99:00",
                         "0001-01-01T00:00:00+14:00",
                         "9999-12-31T23:59:59-14:00"};
    for (const char* text : bad) {
        LogCapture log;
        EXPECT_EQ(ParseUtil::SafeParse(text, 77), 77) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << text;
    }
    // A zoned time is the same instant however it is written.
    EXPECT_EQ(ParseUtil::SafeParse("2024-06-01T09:00:00+09:00", def),
              ParseUtil::SafeParse("2024-06-01T00:00:00Z", def));
    // Both ends belong to the range.
    EXPECT_TRUE(DateTimeExtension::IsBetween(5, 5, 9));
    EXPECT_TRUE(DateTimeExtension::IsBetween(9, 5, 9));
    EXPECT_FALSE(DateTimeExtension::IsBetween(10, 5, 9));
}

TEST(LogHelpers, Lines) {
    LogCapture log;
    FormattedLog::Log(FormattedLog::Tag::NETWORK, "a {0}", 5);
    FormattedLog::LogAssetBundles("b");
    FormattedLog::LogScene("{0}-{1}", "x", "y");
    // A value outside the known tags still logs its text, just without a prefix.
    FormattedLog::Log(static_cast<FormattedLog::Tag>(9), "plain");
    CustomDebug::Log("x", engine::Color(1, 0, 0, 1));
    // Colours are written as RRGGBBAA: 0.5 times 255 is 127.5, rounded to 128 or hex 80, and the
    // zero alpha gives the final 00.
    CustomDebug::LogWarning("y", engine::Color(0, 0.5f, 1, 0));
    // Has to stop the test on a mismatch, because the checks below index into the list.
    ASSERT_EQ(log.Lines().size(), 6u);
    EXPECT_EQ(log.Lines()[0].text, "[Network:c]a 5");
    EXPECT_EQ(log.Lines()[1].text, "[Bundles:g]b");
    EXPECT_EQ(log.Lines()[2].text, "[Scene]x-y");
    EXPECT_EQ(log.Lines()[3].text, "plain");
    EXPECT_EQ(log.Lines()[4].text, "<color=#FF0000FF>x</color>");
    EXPECT_EQ(log.Lines()[5].text, "<color=#0080FF00>y</color>");
    EXPECT_EQ(log.Lines()[5].level, engine::LogLevel::Warning);
    // These helpers hand the text back without any markup, unlike CustomDebug above.
    EXPECT_EQ(DebugLogStringExtensions::Red("t"), "t");
    EXPECT_EQ(DebugLogStringExtensions::Coloring("t", engine::Color()), "t");
    EXPECT_EQ(DebugLogStringExtensions::Resize("t", 3), "t");
}

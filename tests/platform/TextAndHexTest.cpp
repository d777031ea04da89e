#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/Hex.h"
#include "platform/Text.h"

using platform::Hex;
using platform::Text;

TEST(Text, TrimRemovesAsciiBlanksAtBothEnds) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},           {" \t\r\n\v\f", ""},
        {"  a b  ", "a b"}, {"\tx\n", "x"},
        {"x", "x"},         {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"}, // no-break space is not an ASCII blank
    };
    for (const auto& c : cases) EXPECT_EQ(Text::Trim(c.in), c.out) << '"' << c.in << '"';
}

TEST(Hex, LowerCaseDigitsHighHalfFirst) {
    const std::array<uint8_t, 4> bytes{0x00, 0x0f, 0xa5, 0xff};
    EXPECT_EQ(Hex::Encode(bytes), "000fa5ff");
    std::string out = "x";
    Hex::Append(out, bytes);
    EXPECT_EQ(out, "x000fa5ff");
    EXPECT_EQ(Hex::Encode(0x1234abcdULL, 16), "000000001234abcd");
    EXPECT_EQ(Hex::Encode(0xfedcba9876543210ULL, 4), "3210") << "the low digits";
    EXPECT_EQ(Hex::Digit(10), 'a');
}

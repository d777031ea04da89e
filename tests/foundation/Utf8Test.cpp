/*
 * Checks strict UTF-8 decoding against good and malformed byte strings, then a round trip through
 * Append and Next. A string that is not valid still has counts: a byte that cannot be decoded
 * stands for one code point and one UTF-16 unit.
 */
#include "foundation/formatting/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    const char* name;
    std::string text;
    bool valid;
    std::size_t codePoints; // malformed bytes count one each
    std::size_t utf16Units;
};

// Strict decoding: what the JSON reader refuses is malformed here too.
TEST(Utf8, StrictDecodingAndCounts) {
    // The cut sequence E6 97 counts 2, one for each byte; with an x behind it the count is 3,
    // since decoding picks up again at the x.
    const Utf8Case cases[] = {
        {"empty", "", true, 0, 0},
        {"ascii", "abc", true, 3, 3},
        {"three-byte", "日本語", true, 3, 3},
        {"four-byte is a surrogate pair", "\xF0\x9F\x98\x80", true, 1, 2},
        {"largest code point", "\xF4\x8F\xBF\xBF", true, 1, 2},
        {"lone continuation", "\x80", false, 1, 1},
        {"invalid lead", "\xFF", false, 1, 1},
        {"overlong two-byte", "\xC0\x80", false, 2, 2},
        {"overlong three-byte", "\xE0\x80\xAF", false, 3, 3},
        {"surrogate", "\xED\xA0\x80", false, 3, 3},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, 4, 4},
        {"cut sequence", "\xE6\x97", false, 2, 2},
        {"cut before ascii", "\xE6\x97x", false, 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.name;
        EXPECT_EQ(Utf8::CountCodePoints(c.text), c.codePoints) << c.name;
        EXPECT_EQ(Utf8::CountUtf16Units(c.text), c.utf16Units) << c.name;
    }
}

TEST(Utf8, DecodeAndEncodeRoundTrip) {
    const std::u32string points{U'a', U'\u00E9', U'\u3042', U'\U0001F600', U'\U0010FFFF'};
    std::string text;
    for (char32_t cp : points) Utf8::Append(text, cp);
    EXPECT_TRUE(Utf8::IsValid(text));
    std::u32string back;
    // Next moves pos forward itself, so the loop has no step of its own and ends only if each call
    // uses up at least one byte.
    for (std::size_t pos = 0; pos < text.size();) back.push_back(Utf8::Next(text, pos));
    EXPECT_EQ(back, points);

    std::size_t pos = 0;
    const std::string bad = "\xED\xA0\x80z";
    EXPECT_EQ(Utf8::Next(bad, pos), Utf8::REPLACEMENT);
    EXPECT_EQ(pos, 1u) << "a malformed sequence gives up one byte at a time";
}

} // namespace

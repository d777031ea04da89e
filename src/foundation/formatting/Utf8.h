#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 decoding and encoding for every text utility. Decoding is strict, as the JSON reader's
// is: overlong forms, surrogates and code points above U+10FFFF are malformed, and each byte of
// a malformed sequence reads as one U+FFFD.
class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // The length of the well-formed sequence that starts at `pos`, or 0 when it is malformed.
    static std::size_t SequenceLength(std::string_view text, std::size_t pos);
    static bool IsValid(std::string_view text);
    // The code point at `pos`, advancing `pos` past it.
    static char32_t Next(std::string_view text, std::size_t& pos);
    static void Append(std::string& out, char32_t cp);
    static std::size_t CountCodePoints(std::string_view text);
    // The length of the text in UTF-16: two units for a code point above U+FFFF.
    static std::size_t CountUtf16Units(std::string_view text);
};

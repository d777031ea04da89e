#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 decoding and encoding for the text utilities; a malformed byte reads as U+FFFD.
class Utf8 {
public:
    // The code point at `pos`, advancing `pos` past it.
    static char32_t Next(std::string_view text, std::size_t& pos);
    static void Append(std::string& out, char32_t cp);
    static std::size_t CountCodePoints(std::string_view text);
    // The length of the text in UTF-16: two units for a code point above U+FFFF.
    static std::size_t CountUtf16Units(std::string_view text);
};

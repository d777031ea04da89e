#include "foundation/collections/ListUtil.h"

#include "foundation/formatting/Utf8.h"

namespace {

char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32; // Latin-1 letters
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 32;            // full-width Latin
    return c;
}

} // namespace

std::int32_t ListUtil::GetCharSum(std::string_view str) {
    std::uint32_t sum = 0;
    for (std::size_t pos = 0; pos < str.size();) {
        char32_t cp = Utf8::Next(str, pos);
        if (cp >= 0x10000) // a surrogate pair in UTF-16
            sum += 0xD800u + ((cp - 0x10000) >> 10) + 0xDC00u + ((cp - 0x10000) & 0x3FF);
        else
            sum += cp;
    }
    return static_cast<std::int32_t>(sum);
}

std::string ListUtil::FirstLetterToUpper(std::string_view str) {
    std::string out;
    bool whole = Utf8::CountCodePoints(str) < 2;
    bool first = true;
    for (std::size_t pos = 0; pos < str.size();) {
        char32_t cp = Utf8::Next(str, pos);
        Utf8::Append(out, (first || whole) ? ToUpper(cp) : cp);
        first = false;
    }
    return out;
}

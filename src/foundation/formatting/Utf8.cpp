/*
 * Checks, decodes, encodes and measures UTF-8 text. SequenceLength decides what is well formed,
 * and the rest of the reading code builds on it: IsValid stops at its first zero, while Next turns
 * a zero into REPLACEMENT and steps one byte. Since Next always advances, the counting loops end
 * on malformed input too.
 */
#include "foundation/formatting/Utf8.h"

// Gives the byte length of the sequence at pos, or 0 when it is malformed or cut off. pos must lie
// inside the text, as the first byte is read unchecked.
std::size_t Utf8::SequenceLength(std::string_view s, std::size_t pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) return 1;
    std::size_t length;
    // The allowed range of the second byte narrows for the leads that could start an overlong
    // form, a surrogate or a code point beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end of a truncated
    // sequence.
    if (pos + length > s.size()) return 0;
    const unsigned char b1 = byte(pos + 1);
    if (b1 < low || b1 > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    return length;
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t length = SequenceLength(text, pos);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

char32_t Utf8::Next(std::string_view s, std::size_t& pos) {
    const std::size_t length = SequenceLength(s, pos);
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (length == 0) {
        ++pos;
        return REPLACEMENT;
    }
    // The lead byte gives the top bits and each later byte adds six. For E3 81 82: 0x3, then 0xC1,
    // then 0x3042.
    char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    pos += length;
    return cp;
}

// Picks the shortest form for the value, the only one SequenceLength accepts. U+00E9 becomes C3
// A9.
void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// A malformed byte counts as one character, as Next steps over it singly.
std::size_t Utf8::CountCodePoints(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) Next(text, pos);
    return n;
}

std::size_t Utf8::CountUtf16Units(std::string_view text) {
    std::size_t n = 0;
    // Code points from 0x10000 up take a surrogate pair in UTF-16, so "a" followed by U+1F600
    // counts 3.
    for (std::size_t pos = 0; pos < text.size();) n += Next(text, pos) >= 0x10000 ? 2 : 1;
    return n;
}

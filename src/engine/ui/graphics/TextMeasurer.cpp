/*
 * Measures text without any font: walks the string, skips rich-text tags, decodes each UTF-8 code
 * point and adds its advance to the current line. Measure drives the walk, asking TagLength before
 * Next at each index so that a tag never reaches the decoder. The Slow functions finish what the
 * header's inline tests for ASCII, low code points and '<' could not settle. Nothing is stored
 * between calls, and TagColor stands apart from the measuring.
 */
#include "engine/ui/graphics/TextMeasurer.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool TextMeasurer::IsWideSlow(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

// The lead byte gives the number of continuation bytes and the top bits of the value, and each
// continuation adds six more: C3 A9 starts as 3, then (3 << 6) | 0x29 gives E9.
size_t TextMeasurer::NextSlow(std::string_view s, size_t i, char32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t value = 0;
    if (b0 < 0x80) {
        cp = b0;
        return i + 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        value = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        value = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        value = b0 & 0x07;
    } else {
        cp = 0xFFFD;
        return i + 1;
    }
    // The last continuation byte must lie inside the string. A sequence cut off by the end
    // consumes its lead byte alone, so the walk still advances and each leftover byte is tried by
    // itself.
    if (i + static_cast<size_t>(extra) >= s.size()) {
        cp = 0xFFFD;
        return i + 1;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            cp = 0xFFFD;
            return i + 1;
        }
        value = (value << 6) | (b & 0x3F);
    }
    cp = value;
    return i + 1 + static_cast<size_t>(extra);
}

// For "<color=red>" at 0 the name ends at 6, '>' is at 10 and the result is 11. An unknown name, a
// missing '>' or another character right after the name gives 0, and the text is then measured as
// ordinary glyphs. Names match in lower case only.
size_t TextMeasurer::TagLengthSlow(std::string_view s, size_t i) {
    size_t j = i + 1;
    if (j < s.size() && s[j] == '/') ++j;
    size_t nameStart = j;
    while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
    const std::string_view name = s.substr(nameStart, j - nameStart);
    static constexpr std::string_view kNames[] = {"b", "i", "color", "size", "material", "quad"};
    if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames)) return 0;
    const size_t close = s.find('>', j);
    if (close == std::string_view::npos) return 0;
    if (j < close && s[j] != '=' && s[j] != ' ') return 0;
    return close - i + 1;
}

// Leaves out untouched whenever it returns false, so a caller's current colour survives a bad tag.
bool TextMeasurer::TagColor(std::string_view tag, Color32& out) {
    constexpr std::string_view kPrefix = "<color=";
    if (tag.substr(0, kPrefix.size()) != kPrefix || tag.size() < kPrefix.size() + 2) return false;
    std::string_view v = tag.substr(kPrefix.size(), tag.size() - kPrefix.size() - 1);
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    if (!v.empty() && v.front() == '#') {
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        };
        if (v.size() != 7 && v.size() != 9) return false;
        // Alpha starts opaque because the six-digit form fills three parts only: "#ff8000" gives
        // 255, 128, 0, 255.
        uint8_t parts[4] = {0, 0, 0, 255};
        const size_t n = (v.size() - 1) / 2;
        for (size_t k = 0; k < n; ++k) {
            const int hi = hex(v[1 + k * 2]), lo = hex(v[2 + k * 2]);
            if (hi < 0 || lo < 0) return false;
            parts[k] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    struct Named {
        std::string_view name;
        Color32 c;
    };
    static constexpr Named kNamed[] = {{"red", {255, 0, 0, 255}},     {"green", {0, 128, 0, 255}},
                                       {"blue", {0, 0, 255, 255}},    {"white", {255, 255, 255, 255}},
                                       {"black", {0, 0, 0, 255}},     {"yellow", {255, 255, 0, 255}},
                                       {"orange", {255, 165, 0, 255}}};
    for (const Named& n : kNamed)
        if (n.name == v) {
            out = n.c;
            return true;
        }
    return false;
}

TextMeasurer::Metrics TextMeasurer::Measure(std::string_view text, float fontSize, float lineSpacing, bool richText,
                                            float wrapWidth) {
    Metrics m;
    if (text.empty()) return m;
    float x = 0;
    m.lines = 1;
    for (size_t i = 0; i < text.size();) {
        if (richText) {
            if (size_t tag = TagLength(text, i)) {
                i += tag;
                continue;
            }
        }
        char32_t cp;
        i = Next(text, i, cp);
        if (cp == '\n') {
            m.width = std::max(m.width, x);
            x = 0;
            ++m.lines;
            continue;
        }
        const float adv = Advance(cp, fontSize);
        // Wrapping needs x > 0, so a glyph wider than the limit still takes a line instead of
        // leaving an empty one before it. The small tolerance keeps rounding from breaking an
        // exact fit. At size 20 and wrap 25, "abc" reaches 20, then 30 would cross: two lines,
        // width 20.
        if (wrapWidth > 0 && x > 0 && x + adv > wrapWidth + 1e-3f) {
            m.width = std::max(m.width, x);
            x = 0;
            ++m.lines;
        }
        x += adv;
    }
    m.width = std::max(m.width, x);
    m.height = static_cast<float>(m.lines) * LineHeight(fontSize, lineSpacing);
    return m;
}

} // namespace engine

#pragma once
#include <cstddef>
#include <string_view>

#include "engine/ui/graphics/UIVertex.h"

namespace engine {

// The one way text is measured, headless or not: every code point advances by a fixed share
// of the font size (full width for CJK and other wide scripts, half width otherwise), lines
// break at "\n" (and, when wrapping, before the glyph that would cross the width), and rich
// text tags take no room. A window fits its glyphs into these boxes, so layouts never depend
// on the font that draws them.
class TextMeasurer {
public:
    struct Metrics {
        float width = 0;  // the widest line
        float height = 0; // lines x line height
        int lines = 0;
    };

    static bool IsWide(char32_t cp) { return cp >= 0x1100 && IsWideSlow(cp); }
    static float Advance(char32_t cp, float fontSize) { return IsWide(cp) ? fontSize : fontSize * 0.5f; }
    static float LineHeight(float fontSize, float lineSpacing) { return fontSize * lineSpacing; }
    // Decodes the code point at i into cp and returns the index after it; a bad byte reads as
    // U+FFFD and moves one byte on.
    static size_t Next(std::string_view text, size_t i, char32_t& cp) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            cp = b;
            return i + 1;
        }
        return NextSlow(text, i, cp);
    }
    // The length of the rich-text tag starting at i ("<b>", "</color>", "<size=30>", ...), or 0.
    static size_t TagLength(std::string_view text, size_t i) {
        return i < text.size() && text[i] == '<' ? TagLengthSlow(text, i) : 0;
    }
    // The colour a "<color=...>" tag names (#rrggbb, #rrggbbaa or a few names).
    static bool TagColor(std::string_view tag, Color32& out);

    static bool IsWideSlow(char32_t cp);
    static size_t NextSlow(std::string_view text, size_t i, char32_t& cp);
    static size_t TagLengthSlow(std::string_view text, size_t i);

    // wrapWidth <= 0: no wrapping.
    static Metrics Measure(std::string_view text, float fontSize, float lineSpacing, bool richText, float wrapWidth);
};

} // namespace engine

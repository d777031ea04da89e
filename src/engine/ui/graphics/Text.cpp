/*
 * Lays out a string and writes one quad per visible glyph. Walk is the single layout routine:
 * Prepare runs it to collect line widths, a glyph count and a digest, and Populate runs it again
 * with the same size and wrap to place the quads, so both passes must see the same glyphs and
 * lines. The prepared layout is shared by the preferred sizes and the mesh, and is redone when
 * size or wrap differs. The digest lets an in-place build keep vertices that would come out the
 * same.
 */
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/ui/core/RectTransform.h"

namespace engine {
namespace {

// Walks the glyphs as the measurer lays them out: onTag(tag) for each tag, onGlyph(cp, x,
// line, advance) for each code point other than a line break.
// Returns the number of lines, as the measurer counts them.
template <class Tag, class Glyph>
int Walk(std::string_view text, float size, bool rich, float wrap, Tag&& onTag, Glyph&& onGlyph) {
    // Empty text has no lines, while any other has at least one; a trailing line break counts too,
    // so "a\n" has 2.
    if (text.empty()) return 0;
    float x = 0;
    int line = 0;
    for (size_t i = 0; i < text.size();) {
        if (rich) {
            if (size_t tag = TextMeasurer::TagLength(text, i)) {
                onTag(text.substr(i, tag));
                i += tag;
                continue;
            }
        }
        char32_t cp;
        i = TextMeasurer::Next(text, i, cp);
        if (cp == '\n') {
            x = 0;
            ++line;
            continue;
        }
        const float adv = TextMeasurer::Advance(cp, size);
        // Breaks fall between any two glyphs, not at words: with wrap 25 and advances of 10, the
        // third glyph would end at 30 and starts the next line. The x > 0 test keeps a glyph wider
        // than the wrap from leaving a blank line before it. A wrap of 0 turns wrapping off.
        if (wrap > 0 && x > 0 && x + adv > wrap + 1e-3f) {
            x = 0;
            ++line;
        }
        onGlyph(cp, x, line, adv);
        x += adv;
    }
    return line + 1;
}

} // namespace

// For changes that affect measuring. The caches are keyed by size and wrap only, so they cannot
// notice new text, spacing or rich-text mode by themselves.
void Text::Changed() {
    m_prepared.valid = false;
    m_wrappedKnown = false;
    SetAllDirty();
}

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text.assign(text.data(), text.size());
    Changed();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    m_font = std::move(font);
    SetVerticesDirty();
}
void Text::SetFontStyle(FontStyle style) {
    if (style == m_fontStyle) return;
    m_fontStyle = style;
    SetVerticesDirty();
}
void Text::SetFontSize(int size) {
    size = std::max(size, 0);
    if (size == m_fontSize) return;
    m_fontSize = size;
    Changed();
}
void Text::SetLineSpacing(float spacing) {
    if (spacing == m_lineSpacing) return;
    m_lineSpacing = spacing;
    Changed();
}
void Text::SetSupportRichText(bool value) {
    if (value == m_richText) return;
    m_richText = value;
    Changed();
}
void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == m_alignment) return;
    m_alignment = alignment;
    SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == m_horizontalOverflow) return;
    m_horizontalOverflow = mode;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == m_verticalOverflow) return;
    m_verticalOverflow = mode;
    SetVerticesDirty();
}
void Text::SetResizeTextForBestFit(bool value) {
    if (value == m_bestFit) return;
    m_bestFit = value;
    Changed();
}
void Text::SetResizeTextMinSize(int size) {
    // The preferred sizes use the plain font size, so the best-fit limits touch the mesh alone.
    m_bestFitMin = std::max(size, 0);
    SetVerticesDirty();
}
void Text::SetResizeTextMaxSize(int size) {
    m_bestFitMax = std::max(size, 0);
    SetVerticesDirty();
}

float Text::preferredWidth() const {
    const float fs = static_cast<float>(m_fontSize);
    if (!m_prepared.valid || m_prepared.size != fs || m_prepared.wrap != 0) Prepare(fs, 0);
    float width = 0;
    for (float w : m_lineWidths) width = std::max(width, w);
    return width;
}

float Text::WrapWidth(const Rect& rect) const {
    return m_horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(rect.width, 0.0f) : 0.0f;
}

float Text::preferredHeight() const {
    float wrap = 0;
    if (m_horizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* r = rectTransform()) wrap = std::max(r->rect().width, 0.0f);
    // A rectangle without width is measured unwrapped, from the same prepared lines as the
    // preferred width.
    if (wrap <= 0) {
        const float fs = static_cast<float>(m_fontSize);
        if (!m_prepared.valid || m_prepared.size != fs || m_prepared.wrap != 0) Prepare(fs, 0);
        return static_cast<float>(m_lineWidths.size()) * TextMeasurer::LineHeight(fs, m_lineSpacing);
    }
    // The wrapped height has its own cache, keyed by the width, so asking for it does not push out
    // the prepared layout.
    if (!m_wrappedKnown || m_wrappedAt != wrap) {
        m_wrappedHeight =
            TextMeasurer::Measure(m_text, static_cast<float>(m_fontSize), m_lineSpacing, m_richText, wrap).height;
        m_wrappedAt = wrap;
        m_wrappedKnown = true;
    }
    return m_wrappedHeight;
}

void Text::OnPopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) {
    // The list may hold more than this build (effects): the next in-place build writes anew.
    Populate(vertices, rect, vertices.size(), false);
}

bool Text::PopulateMeshInPlace(std::vector<UIVertex>& vertices, const Rect& rect) {
    // Populate answers true when it kept the old vertices, so the version rises only when they
    // were written again.
    if (!Populate(vertices, rect, 0, true)) MeshChanged();
    return true;
}

namespace {

// The colour of the glyphs as "<color=...>" spans open and close.
class TagColors {
public:
    explicit TagColors(Color32 base) : m_base(base), m_current(base) {}
    Color32 current() const { return m_current; }
    void OnTag(std::string_view tag) {
        if (tag.substr(0, 7) == "<color=") {
            Color32 c;
            if (!TextMeasurer::TagColor(tag, c)) c = m_current;
            // The base alpha fades tagged spans too: a tag alpha of 255 over a base alpha of 128
            // gives 128.
            c.a = static_cast<uint8_t>(c.a * m_base.a / 255);
            // The depth keeps counting past the 8 saved colours so that closing tags still pair
            // up; closing to a level that was not saved gives the base colour.
            if (m_depth < static_cast<int>(m_stack.size())) m_stack[static_cast<size_t>(m_depth)] = m_current;
            ++m_depth;
            m_current = c;
        } else if (tag == "</color>" && m_depth > 0) {
            --m_depth;
            m_current = m_depth < static_cast<int>(m_stack.size()) ? m_stack[static_cast<size_t>(m_depth)] : m_base;
        }
    }

private:
    Color32 m_base, m_current;
    std::array<Color32, 8> m_stack{};
    int m_depth = 0;
};

// Blanks take up width but get no quad. Prepare counts and Populate writes by this same test.
bool Draws(char32_t cp) { return cp != ' ' && cp != '\t' && cp != 0x3000; }

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull + (h >> 29); }
uint64_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

} // namespace

// Writes the quads from index start onwards and returns true only when the existing vertices were
// kept.
bool Text::Populate(std::vector<UIVertex>& vertices, const Rect& rect, size_t start, bool inPlace) {
    float wrap = WrapWidth(rect);
    int size = m_fontSize;
    if (m_bestFit) {
        // Steps down from the larger limit until the text fits: with limits 10 and 40 it tries 40,
        // 39 and so on to 11, then takes 10 without measuring, even if that is too tall. Width is
        // tested only when not wrapping.
        size = std::max(m_bestFitMax, m_bestFitMin);
        while (size > m_bestFitMin) {
            const auto m = TextMeasurer::Measure(m_text, static_cast<float>(size), m_lineSpacing, m_richText, wrap);
            if (m.height <= rect.height + 1e-3f && (wrap > 0 || m.width <= rect.width + 1e-3f)) break;
            --size;
        }
    }
    m_sizeUsed = size;
    const float fs = static_cast<float>(size);
    const float lineHeight = TextMeasurer::LineHeight(fs, m_lineSpacing);
    const Color32 base = Color32::From(color());
    // A text whose boxes come out as before (a counter's digits changing) keeps its
    // vertices: the measured layout is all they hold.
    if (!m_prepared.valid || m_prepared.size != fs || m_prepared.wrap != wrap) Prepare(fs, wrap);
    const size_t glyphs = m_prepared.glyphs;
    uint64_t digest =
        Mix(Mix(Mix(m_prepared.digest, Bits(rect.x)), Bits(rect.y)), Mix(Bits(rect.width), Bits(rect.height)));
    // The overflow mode is 0 or 1, so multiplying the alignment by 8 keeps every pair of the two
    // distinct.
    digest = Mix(digest, Mix(Bits(lineHeight),
                             static_cast<uint64_t>(m_alignment) * 8 + static_cast<uint64_t>(m_verticalOverflow)));
    digest = Mix(digest, std::bit_cast<uint32_t>(base));
    if (inPlace && m_drawnValid && digest == m_drawnDigest && vertices.size() == m_drawnVertices) return true;
    if (m_lineWidths.empty()) {
        vertices.resize(start);
        Remember(inPlace, digest, vertices.size());
        return false;
    }
    const float total = static_cast<float>(m_lineWidths.size()) * lineHeight;
    // Shares out the spare height: 40 of text in a height of 100 with fraction 0.5 starts 30 below
    // the top edge.
    const float top = rect.yMax() - (rect.height - total) * AnchorFractionFromTop(m_alignment);
    const float fx = AnchorFractionX(m_alignment);
    // Room for every visible glyph is made up front, so the out pointer stays valid through the
    // walk; the list is trimmed afterwards, as truncated lines write nothing.
    vertices.resize(start + glyphs * 6);
    UIVertex* out = vertices.data() + start;
    TagColors colors(base);
    Walk(
        m_text, fs, m_richText, wrap, [&](std::string_view tag) { colors.OnTag(tag); },
        [&](char32_t cp, float x, int line, float adv) {
            if (!Draws(cp)) return;
            const float lineTop = top - static_cast<float>(line) * lineHeight;
            // A line is dropped whole once its bottom passes the lower edge: in a height of 50
            // with lines of 20 from the top, bottoms lie at 30, 10 and -10, so the third goes.
            if (m_verticalOverflow == VerticalWrapMode::Truncate && lineTop - lineHeight < rect.yMin() - 1e-3f) return;
            const float x0 = rect.xMin() + (rect.width - m_lineWidths[static_cast<size_t>(line)]) * fx + x;
            out = WriteQuad(out, {x0, lineTop - lineHeight}, {x0 + adv, lineTop}, colors.current());
        });
    vertices.resize(static_cast<size_t>(out - vertices.data()));
    Remember(inPlace, digest, vertices.size());
    return false;
}

void Text::Prepare(float fs, float wrap) const {
    m_lineWidths.clear();
    size_t glyphs = 0;
    uint64_t digest = 0;
    int line = 0;
    float width = 0;
    // Tag colours over white: the graphic's own colour is mixed in by the mesh. Each glyph's
    // place and colour go into the digest; its advance is in the next place or its line's width.
    TagColors colors(Color32{});
    const int lines = Walk(
        m_text, fs, m_richText, wrap, [&](std::string_view tag) { colors.OnTag(tag); },
        [&](char32_t cp, float x, int glyphLine, float adv) {
            // A line's width is stored when the first glyph of a later line arrives. Blank lines
            // bring no glyph and get their 0 from the resizing: "a\n\nb" ends with three widths,
            // the middle one 0.
            if (glyphLine != line) {
                m_lineWidths.resize(static_cast<size_t>(line) + 1, 0.0f);
                m_lineWidths[static_cast<size_t>(line)] = width;
                width = 0;
                line = glyphLine;
            }
            // Taken before the blank test, so trailing spaces count towards the line's width and
            // shift aligned text.
            width = x + adv;
            if (!Draws(cp)) return;
            ++glyphs;
            digest = Mix(digest,
                         ((Bits(x) << 32) | std::bit_cast<uint32_t>(colors.current())) ^ static_cast<uint64_t>(line));
        });
    m_lineWidths.resize(static_cast<size_t>(lines), 0.0f);
    if (lines > 0) m_lineWidths[static_cast<size_t>(line)] = width;
    for (float w : m_lineWidths) digest = Mix(digest, Bits(w));
    m_prepared = Prepared{true, fs, wrap, glyphs, digest};
}

void Text::Remember(bool inPlace, uint64_t digest, size_t vertexCount) {
    // After a build for effects the list may have been altered, so only an in-place build may be
    // reused.
    m_drawnValid = inPlace;
    m_drawnDigest = digest;
    m_drawnVertices = vertexCount;
}

} // namespace engine

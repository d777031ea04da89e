#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <array>

#include "engine/ui/core/RectTransform.h"

namespace engine {
namespace {

// Walks the glyphs as the measurer lays them out: onTag(tag) for each tag, onGlyph(cp, x,
// line, advance) for each code point other than a line break.
template <class Tag, class Glyph>
void Walk(std::string_view text, float size, bool rich, float wrap, Tag&& onTag, Glyph&& onGlyph) {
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
        if (wrap > 0 && x > 0 && x + adv > wrap + 1e-3f) {
            x = 0;
            ++line;
        }
        onGlyph(cp, x, line, adv);
        x += adv;
    }
}

} // namespace

void Text::Changed() {
    m_widthKnown = false;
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
    m_bestFitMin = std::max(size, 0);
    SetVerticesDirty();
}
void Text::SetResizeTextMaxSize(int size) {
    m_bestFitMax = std::max(size, 0);
    SetVerticesDirty();
}

float Text::preferredWidth() const {
    if (!m_widthKnown) {
        m_preferredWidth =
            TextMeasurer::Measure(m_text, static_cast<float>(m_fontSize), m_lineSpacing, m_richText, 0).width;
        m_widthKnown = true;
    }
    return m_preferredWidth;
}

float Text::WrapWidth(const Rect& rect) const {
    return m_horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(rect.width, 0.0f) : 0.0f;
}

float Text::preferredHeight() const {
    float wrap = 0;
    if (m_horizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* r = rectTransform()) wrap = std::max(r->rect().width, 0.0f);
    return TextMeasurer::Measure(m_text, static_cast<float>(m_fontSize), m_lineSpacing, m_richText, wrap).height;
}

void Text::OnPopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) {
    float wrap = WrapWidth(rect);
    // A wrapping text that has no width yet would put every glyph on a line of its own.
    if (wrap <= 0) wrap = 0;
    int size = m_fontSize;
    if (m_bestFit) {
        size = std::max(m_bestFitMax, m_bestFitMin);
        while (size > m_bestFitMin) {
            const auto m = TextMeasurer::Measure(m_text, static_cast<float>(size), m_lineSpacing, m_richText, wrap);
            if (m.height <= rect.height + 1e-3f && (wrap > 0 || m.width <= rect.width + 1e-3f)) break;
            --size;
        }
    }
    m_sizeUsed = size;
    const float fs = static_cast<float>(size);
    m_lineWidths.clear();
    Walk(m_text, fs, m_richText, wrap, [](std::string_view) {}, [&](char32_t, float x, int line, float adv) {
        while (static_cast<int>(m_lineWidths.size()) <= line) m_lineWidths.push_back(0);
        m_lineWidths[static_cast<size_t>(line)] = x + adv;
    });
    if (m_lineWidths.empty()) return;
    const float lineHeight = TextMeasurer::LineHeight(fs, m_lineSpacing);
    const float total = static_cast<float>(m_lineWidths.size()) * lineHeight;
    const float top = rect.yMax() - (rect.height - total) * AnchorFractionFromTop(m_alignment);
    const float fx = AnchorFractionX(m_alignment);
    const Color32 base = Color32::From(color());
    std::array<Color32, 8> stack{};
    int depth = 0;
    Color32 current = base;
    Walk(
        m_text, fs, m_richText, wrap,
        [&](std::string_view tag) {
            if (tag.substr(0, 7) == "<color=") {
                Color32 c;
                if (!TextMeasurer::TagColor(tag, c)) c = current;
                c.a = static_cast<uint8_t>(c.a * base.a / 255);
                if (depth < static_cast<int>(stack.size())) stack[static_cast<size_t>(depth)] = current;
                ++depth;
                current = c;
            } else if (tag == "</color>" && depth > 0) {
                --depth;
                current = depth < static_cast<int>(stack.size()) ? stack[static_cast<size_t>(depth)] : base;
            }
        },
        [&](char32_t cp, float x, int line, float adv) {
            if (cp == ' ' || cp == '\t' || cp == 0x3000) return;
            const float lineTop = top - static_cast<float>(line) * lineHeight;
            if (m_verticalOverflow == VerticalWrapMode::Truncate && lineTop - lineHeight < rect.yMin() - 1e-3f) return;
            const float x0 = rect.xMin() + (rect.width - m_lineWidths[static_cast<size_t>(line)]) * fx + x;
            AddQuad(vertices, {x0, lineTop - lineHeight}, {x0 + adv, lineTop}, current);
        });
}

} // namespace engine

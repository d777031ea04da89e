#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/core/TextAnchor.h"
#include "engine/ui/graphics/Font.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextMeasurer.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

// A string drawn in its rectangle. Rich-text tags stay in the string and take no room; the
// mesh is 6 vertices per visible glyph, each glyph's box placed by the measurer's advances,
// "<color=...>" spans coloured. Preferred sizes are the measured text (wrapped at the current
// width when wrapping).
class Text : public Graphic, public ILayoutElement {
public:
    Text() : Graphic(kLayoutElement) {}

    const std::string& text() const { return m_text; }
    // Reuses the string's storage: setting texts of similar length allocates nothing.
    void SetText(std::string_view text);
    const std::shared_ptr<Font>& font() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font);
    FontStyle fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style);
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return m_richText; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return m_bestFitMin; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return m_bestFitMax; }
    void SetResizeTextMaxSize(int size);
    // The size the last mesh was built with (below fontSize when best fit shrank it).
    int fontSizeUsed() const { return m_sizeUsed; }

    float preferredWidth() const;
    float preferredHeight() const;
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }

protected:
    void OnPopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) override;
    bool PopulateMeshInPlace(std::vector<UIVertex>& vertices, const Rect& rect) override;

private:
    // Appends from `start`, the list sized to hold exactly what is written. In place (start
    // 0), true when the vertices were left as they were.
    bool Populate(std::vector<UIVertex>& vertices, const Rect& rect, size_t start, bool inPlace);
    void Remember(bool inPlace, uint64_t digest, size_t vertexCount);
    void Changed();
    float WrapWidth(const Rect& rect) const;
    std::string m_text;
    std::shared_ptr<Font> m_font;
    FontStyle m_fontStyle = FontStyle::Normal;
    int m_fontSize = 14;
    float m_lineSpacing = 1;
    bool m_richText = true;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    int m_bestFitMax = 40;
    int m_sizeUsed = 14;
    // The glyph walk at a size and wrap width, made once per change and shared by the measured
    // size and the mesh: line widths, glyph count and a digest of the boxes and tag colours.
    struct Prepared {
        bool valid = false;
        float size = -1, wrap = -1;
        size_t glyphs = 0;
        uint64_t digest = 0;
    };
    void Prepare(float fontSize, float wrap) const;
    mutable Prepared m_prepared;
    mutable bool m_wrappedKnown = false;
    mutable float m_wrappedAt = 0;
    mutable float m_wrappedHeight = 0;
    // What the last in-place build drew: the same digest gives the same vertices.
    bool m_drawnValid = false;
    uint64_t m_drawnDigest = 0;
    size_t m_drawnVertices = 0;
    mutable std::vector<float> m_lineWidths; // kept between rebuilds
};

} // namespace engine

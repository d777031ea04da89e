#include <gtest/gtest.h>

#include "engine/ui/graphics/TextMeasurer.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

TEST(TextMeasurer, FixedAdvancesTagsAndLines) {
    struct Case {
        const char* text;
        float wrap;
        float spacing;
        float width, height;
        int lines;
    };
    const Case cases[] = {
        {"", 0, 1, 0, 0, 0},
        {"abc", 0, 1, 30, 20, 1},
        {"日本語", 0, 1, 60, 20, 1},
        {"ＡＢ", 0, 1, 40, 20, 1}, // full-width Latin
        {"a日b", 0, 1, 40, 20, 1},
        {"a\nbcd", 0, 1, 30, 40, 2},
        {"a\nb", 0, 1.5f, 10, 60, 2},
        {"<color=#ff0000>ab</color>", 0, 1, 20, 20, 1},
        {"<b>x</b><size=30>y</size><i>z</i>", 0, 1, 30, 20, 1},
        {"<nope>", 0, 1, 60, 20, 1},          // not a tag: measured as text
        {"<color=#ff0000", 0, 1, 140, 20, 1}, // unclosed: text
        {"abcdef", 25, 1, 20, 60, 3},
        {"日本語", 45, 1, 40, 40, 2},
        {"\xff\xfe", 0, 1, 20, 20, 1}, // bad bytes count as one glyph each
    };
    for (const Case& c : cases) {
        const auto m = TextMeasurer::Measure(c.text, 20, c.spacing, true, c.wrap);
        EXPECT_FLOAT_EQ(m.width, c.width) << c.text;
        EXPECT_FLOAT_EQ(m.height, c.height) << c.text;
        EXPECT_EQ(m.lines, c.lines) << c.text;
    }
    // Without rich text the tags are text.
    EXPECT_FLOAT_EQ(TextMeasurer::Measure("<b>x</b>", 20, 1, false, 0).width, 80);
}

struct TextMesh : ::testing::Test, UiFixture {};

TEST_F(TextMesh, GlyphBoxesFollowAlignment) {
    Text* t = AddText("Label", "ab", {}, {100, 50});
    t->SetFontSize(20);
    t->SetAlignment(TextAnchor::MiddleCenter);
    Frame();
    ASSERT_EQ(t->vertices().size(), 12u);
    // Own space: the rect is (-50, -25) to (50, 25); the two glyphs span 20, centred.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const UIVertex& v : t->vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_FLOAT_EQ(minX, -10);
    EXPECT_FLOAT_EQ(maxX, 10);
    EXPECT_FLOAT_EQ(minY, -10);
    EXPECT_FLOAT_EQ(maxY, 10);

    // Best fit shrinks the size until the text fits.
    t->SetText("abcdefghij"); // 10 glyphs: 200 at size 40, 100 at size 20
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMaxSize(40);
    Frame();
    EXPECT_EQ(t->fontSizeUsed(), 20);
    // Lines past the bottom are cut when truncating.
    t->SetResizeTextForBestFit(false);
    t->SetFontSize(20);
    t->SetText("a\nb\nc\nd");
    t->SetAlignment(TextAnchor::UpperLeft);
    Frame();
    EXPECT_EQ(t->vertices().size(), 12u);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    Frame();
    EXPECT_EQ(t->vertices().size(), 24u);
}

} // namespace

namespace {

// The text's own measured size is the measurer's, blank and trailing lines included.
TEST_F(TextMesh, PreferredSizeIsTheMeasurersAndCountersKeepTheirMesh) {
    Text* t = AddText("Label", "", {}, {300, 300});
    t->SetFontSize(20);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    for (const char* s : {"ab\n\ncd", "a\n", "\n", "日本\nabc"}) {
        t->SetText(s);
        const auto m = TextMeasurer::Measure(s, 20, 1, true, 0);
        EXPECT_FLOAT_EQ(t->preferredWidth(), m.width) << s;
        EXPECT_FLOAT_EQ(t->preferredHeight(), m.height) << s;
    }
    // Digits changing keep the boxes and so the mesh; a longer text or a new colour does not.
    t->SetText("1234");
    Frame();
    const uint32_t v = t->meshVersion();
    t->SetText("5678");
    Frame();
    EXPECT_EQ(t->meshVersion(), v);
    t->SetText("56789");
    Frame();
    EXPECT_EQ(t->meshVersion(), v + 1);
    EXPECT_EQ(t->vertices().size(), 30u);
    t->SetColor({1, 0, 0, 1});
    Frame();
    EXPECT_EQ(t->meshVersion(), v + 2);
    EXPECT_EQ(t->vertices()[0].color, (Color32{255, 0, 0, 255}));
}

} // namespace

/*
 * Checks the per-frame UI pass: canvas scaling, rebuilding only what changed, inherited alpha,
 * mesh effects and draw order. Tests change a widget, run a frame and then read the resulting
 * rectangles, vertices or counters. The rebuild counters keep running, so they are compared with a
 * copy taken earlier, not with fixed numbers.
 */
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Shadow.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

struct UiPass : ::testing::Test, UiFixture {};

// Reference 750 x 1334 with "expand": the smaller of the two ratios.
TEST_F(UiPass, CanvasScalerFollowsTheScreen) {
    struct Case {
        int w, h;
        float scale;
    };
    // The scale is the smaller of w / 750 and h / 1334. For 1125 x 1334 that is min(1.5, 1) = 1,
    // and for 375 x 1334 it is min(0.5, 1) = 0.5, which makes the canvas 750 x 2668 units. The
    // spare room goes to the canvas size, while the box stays centred on the screen.
    const Case cases[] = {{750, 1334, 1}, {1500, 2668, 2}, {1125, 1334, 1}, {750, 2001, 1}, {375, 1334, 0.5f}};
    Image* image = AddImage("Box", {}, {100, 100});
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        Frame();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.w << "x" << c.h;
        const Vector2 size = canvas->gameObject()->GetComponent<RectTransform>()->rect().size();
        EXPECT_FLOAT_EQ(size.x, static_cast<float>(c.w) / c.scale);
        EXPECT_FLOAT_EQ(size.y, static_cast<float>(c.h) / c.scale);
        const Rect r = image->screenRect();
        EXPECT_FLOAT_EQ(r.width, 100 * c.scale);
        EXPECT_FLOAT_EQ(r.center().x, static_cast<float>(c.w) / 2);
        EXPECT_FLOAT_EQ(r.center().y, static_cast<float>(c.h) / 2);
    }
    // Match by width only.
    auto* scaler = canvas->gameObject()->GetComponent<CanvasScaler>();
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(0);
    // Width alone gives 1500 / 750 = 2. The smaller ratio would give 1, so this size tells the two
    // modes apart.
    Screen::SetSize(1500, 1334);
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
}

// A frame where nothing changed runs no step of the pass; a change runs only what it needs.
TEST_F(UiPass, OnlyWhatChangedIsRebuilt) {
    Text* text = AddText("Label", "hello");
    Image* image = AddImage("Box", {0, 200});
    // The first frame builds everything once; the counters are copied after it, so that work is
    // not taken for a needless rebuild.
    Frame();
    const UiSystem::Stats before = ui().stats();
    Frame(5);
    EXPECT_EQ(ui().stats().rectPasses, before.rectPasses);
    EXPECT_EQ(ui().stats().meshesBuilt, before.meshesBuilt);
    EXPECT_EQ(ui().stats().structureBuilds, before.structureBuilds);

    text->SetText("hello again");
    Frame();
    EXPECT_EQ(ui().stats().meshesBuilt, before.meshesBuilt + 1);
    EXPECT_EQ(ui().stats().structureBuilds, before.structureBuilds);

    // Moving the transform directly (as a tween does) moves the screen rect.
    const Rect r0 = image->screenRect();
    image->transform()->SetLocalPosition({10, 200, 0});
    Frame();
    EXPECT_FLOAT_EQ(image->screenRect().x, r0.x + 10);
    // A scale: the rect grows about the pivot.
    image->transform()->SetLocalScale({2, 2, 1});
    Frame();
    EXPECT_FLOAT_EQ(image->screenRect().width, 200);
}

TEST_F(UiPass, GroupAlphaMultipliesDownTheTree) {
    GameObject* outer = Widget("Outer");
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    GameObject* inner = Widget("Inner", {}, {50, 50}, outer);
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    Image* image = inner->AddComponent<Image>();
    Frame();
    // A group on the image's own object counts as well as those above it: 0.5 * 0.5 = 0.25.
    // Ignoring the parents leaves its own 0.5.
    EXPECT_FLOAT_EQ(image->inheritedAlpha(), 0.25f);
    innerGroup->SetIgnoreParentGroups(true);
    Frame();
    EXPECT_FLOAT_EQ(image->inheritedAlpha(), 0.5f);
}

// An effect that rewrites the mesh: it runs in each rebuild while enabled, and turning it
// off and on forces a rebuild.
class Outline final : public BaseMeshEffect {
public:
    int runs = 0;
    void ModifyMesh(std::vector<UIVertex>& v) override {
        ++runs;
        // The size is taken before the loop because the loop appends to the same vector; testing
        // against v.size() would never end.
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) v.push_back(v[i]);
    }
};

TEST_F(UiPass, MeshesAndEffects) {
    Image* image = AddImage("Box");
    Text* text = AddText("Label", "ab c<color=#ff0000>d</color>");
    Frame();
    EXPECT_EQ(image->vertices().size(), 6u);
    // Each visible glyph is a quad of two triangles, so six vertices. The tags add none, which
    // leaves a, b, c and d.
    EXPECT_EQ(text->vertices().size(), 4u * 6u); // the space draws nothing
    EXPECT_EQ(text->vertices().back().color, (Color32{255, 0, 0, 255}));

    auto* shadow = text->gameObject()->AddComponent<Shadow>();
    Frame();
    ASSERT_EQ(text->vertices().size(), 8u * 6u);
    EXPECT_EQ(text->vertices().front().color.a, 128); // the shadow copy is drawn first
    // The first 24 vertices are the shadow and the next 24 the text itself. Text minus shadow is
    // -1, so the shadow lies one pixel to the right.
    EXPECT_FLOAT_EQ(text->vertices()[24].position.x - text->vertices()[0].position.x, -1);

    auto* outline = image->gameObject()->AddComponent<Outline>();
    Frame();
    EXPECT_EQ(outline->runs, 1);
    EXPECT_EQ(image->vertices().size(), 12u);
    Frame(3);
    EXPECT_EQ(outline->runs, 1);
    // Both switches happen between two frames, so the enabled state looks the same to the next
    // pass; the rebuild must still happen.
    outline->SetEnabled(false);
    outline->SetEnabled(true);
    Frame();
    EXPECT_EQ(outline->runs, 2);
    outline->SetEnabled(false);
    Frame();
    EXPECT_EQ(image->vertices().size(), 6u);
    shadow->SetEnabled(false);
    Frame();
    EXPECT_EQ(text->vertices().size(), 4u * 6u);
}

TEST_F(UiPass, DrawListIsBackToFront) {
    Canvas* top = MakeCanvas("Top", 5);
    Image* a = AddImage("A");
    Image* b = AddImage("B");
    Image* c = AddImage("C", {}, {10, 10}, top->gameObject());
    // The list is asked for without a frame having run, so it has to be up to date on demand. The
    // second canvas was made first but sorts at 5, so its image comes last.
    const auto& list = ui().DrawList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], a);
    EXPECT_EQ(list[1], b);
    EXPECT_EQ(list[2], c);
    EXPECT_EQ(c->drawOrder(), 2);
    EXPECT_EQ(c->sortingOrder(), 5);
    EXPECT_TRUE(c->IsDrawn());
    top->SetEnabled(false);
    EXPECT_FALSE(c->IsDrawn());
}

} // namespace

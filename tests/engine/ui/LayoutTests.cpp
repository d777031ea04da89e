/*
 * Checks the rectangles that layout groups and size fitters produce, in screen pixels with y
 * pointing up. Widgets are built on the fixture's canvas, a frame runs the layout, and only then
 * are rectangles read. A group placed with no offset is centred on (375, 667), and the expected
 * numbers follow from there.
 */
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

struct Layout : ::testing::Test, UiFixture {
    // The widget starts at 10 by 10, so another size seen in a test was set by the layout group,
    // from the preferred size given here or from its own settings.
    GameObject* Child(GameObject* parent, const std::string& name, float prefW, float prefH) {
        GameObject* go = Widget(name, {}, {10, 10}, parent);
        go->AddComponent<Image>();
        auto* e = go->AddComponent<LayoutElement>();
        e->SetPreferredWidth(prefW);
        e->SetPreferredHeight(prefH);
        return go;
    }
    Rect R(GameObject* go) { return go->GetComponent<RectTransform>()->screenRect(); }
};

TEST_F(Layout, VerticalGroupPaddingSpacingAndOrder) {
    GameObject* group = Widget("Column", {}, {300, 400});
    auto* v = group->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({10, 10, 20, 0});
    v->SetSpacing(5);
    v->SetChildForceExpandHeight(false);
    GameObject* a = Child(group, "A", 0, 40);
    GameObject* b = Child(group, "B", 0, 60);
    GameObject* hidden = Child(group, "Hidden", 0, 100);
    hidden->SetActive(false);
    GameObject* c = Child(group, "C", 0, 20);
    Frame();
    // The column spans x 225 to 525 and y 467 to 867. With 20 of top padding, A's bottom is 867 -
    // 20 - 40 = 807 and B's is 807 - 5 - 60 = 742. C follows at 742 - 5 - 20 = 717, because the
    // inactive child takes neither height nor spacing. Width is still expanded, hence 280 despite
    // a preferred width of 0.
    EXPECT_EQ(R(a), Rect(235, 807, 280, 40));
    EXPECT_EQ(R(b), Rect(235, 742, 280, 60));
    EXPECT_EQ(R(c), Rect(235, 717, 280, 20));

    // Sibling order, found without being told.
    c->transform()->SetAsFirstSibling();
    Frame();
    EXPECT_EQ(R(c), Rect(235, 827, 280, 20));
    EXPECT_EQ(R(a), Rect(235, 782, 280, 40));

    // The status-bar padding added on top.
    RectOffset p = v->padding();
    p.top += 30;
    v->SetPadding(p);
    Frame();
    EXPECT_EQ(R(c), Rect(235, 797, 280, 20));

    // A child turned on takes its place.
    hidden->SetActive(true);
    b->SetActive(false);
    Frame();
    EXPECT_EQ(R(hidden).height, 100);
    EXPECT_FLOAT_EQ(R(hidden).yMax(), R(a).yMin() - 5);
}

TEST_F(Layout, HorizontalGroupForceExpandSharesTheSurplus) {
    GameObject* group = Widget("Row", {}, {300, 100});
    auto* h = group->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(10);
    GameObject* a = Child(group, "A", 50, 20);
    GameObject* b = Child(group, "B", 50, 20);
    Frame();
    // Spacing leaves 290 and the children prefer 100, so the surplus of 190 gives each 95 more:
    // 145. B starts at 225 + 145 + 10 = 380.
    EXPECT_EQ(R(a), Rect(225, 617, 145, 100));
    EXPECT_EQ(R(b), Rect(380, 617, 145, 100));
    // Without expanding, centred as the alignment asks.
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    Frame();
    // The content is 50 + 10 + 50 = 110 wide, leaving 95 on either side: 225 + 95 = 320.
    EXPECT_EQ(R(a), Rect(320, 657, 50, 20));
    EXPECT_EQ(R(b), Rect(380, 657, 50, 20));
    EXPECT_FLOAT_EQ(h->preferredSize(0), 110);
}

TEST_F(Layout, GridFillsRowsFromTheUpperLeft) {
    GameObject* group = Widget("Grid", {}, {400, 400});
    auto* g = group->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 10});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child(group, "Cell" + std::to_string(i), 0, 0));
    Frame();
    EXPECT_EQ(R(cells[0]), Rect(175, 817, 100, 50));
    // Columns step by 100 + 10, so the third starts at 175 + 220 = 395; the fourth cell wraps to a
    // row 60 lower.
    EXPECT_EQ(R(cells[2]), Rect(395, 817, 100, 50));
    EXPECT_EQ(R(cells[3]), Rect(175, 757, 100, 50));
    EXPECT_FLOAT_EQ(g->preferredSize(1), 110);
}

// Texts report their measured size; a fitter sizes its rectangle to it.
TEST_F(Layout, TextSizesDriveLayoutAndFitters) {
    GameObject* group = Widget("Row", {}, {600, 100});
    auto* h = group->AddComponent<HorizontalLayoutGroup>();
    h->SetChildForceExpandWidth(false);
    Text* latin = AddText("Latin", "abcd", {}, {10, 10}, group);
    latin->SetFontSize(20);
    Text* cjk = AddText("Cjk", "日本", {}, {10, 10}, group);
    cjk->SetFontSize(20);
    Frame();
    // At size 20 a Latin glyph advances 10 and a CJK glyph 20, so four of one are as wide as two
    // of the other.
    EXPECT_FLOAT_EQ(latin->screenRect().width, 40);
    EXPECT_FLOAT_EQ(cjk->screenRect().width, 40);
    EXPECT_FLOAT_EQ(cjk->screenRect().x, latin->screenRect().xMax());

    Text* amount = AddText("Amount", "12", {0, 300}, {10, 30});
    amount->SetFontSize(20);
    amount->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto* fitter = amount->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    EXPECT_FLOAT_EQ(amount->screenRect().width, 20);
    amount->SetText("123456");
    Frame();
    EXPECT_FLOAT_EQ(amount->screenRect().width, 60);
}

} // namespace

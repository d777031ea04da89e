/*
 * Tests the paging arithmetic by itself, with a plain vector standing for the scroll position. A
 * drag is a begin call, a change to the vector and an end call, after which the pager picks a
 * target page and later frame calls move the vector towards it. The page count and the axes must
 * be set before a default position is asked for.
 */
#include <gtest/gtest.h>

#include "ui/scroll/SnapPager.h"

using AppPlayerView::SnapPager;
using engine::Vector2;

namespace {

SnapPager FivePages() {
    SnapPager pager;
    pager.SetAxes(true, false);
    pager.SetStatus(5, 0, 0.2f);
    return pager;
}

// A drag from page `from` moving the normalized x by `dx`; the page it snaps to.
int DragFrom(int from, float dx) {
    SnapPager pager = FivePages();
    Vector2 p = pager.SetDefaultPosition(from, 0, {});
    pager.BeginDrag(p);
    p.x += dx;
    pager.EndDrag(p);
    return pager.HorizonatalIndex;
}

TEST(SnapPagerTest, ADragTurnsOnePageOnlyPastADistanceOfAFifthOverThePageCount) {
    // The limit is the given 0.2 divided by the five pages.
    EXPECT_FLOAT_EQ(FivePages().PagerDistanceX(), 0.04f);
    struct Case {
        int from;
        float dx;
        int page;
    };
    const Case cases[] = {
        {2, 0.039f, 2}, {2, -0.039f, 2}, {2, 0.041f, 3}, {2, -0.041f, 1}, {2, 0.9f, 3}, // however long the drag
        {0, -0.3f, 0}, // moved back from the first page
        {4, 0.3f, 4},  // on past the last
    };
    for (const Case& c : cases) EXPECT_EQ(DragFrom(c.from, c.dx), c.page) << c.from << " " << c.dx;
}

TEST(SnapPagerTest, TheGlideTakesAThirdOfTheWayEachFrameAndArrivesExactly) {
    SnapPager pager = FivePages();
    Vector2 p = pager.SetDefaultPosition(1, 0, {});
    pager.BeginDrag(p);
    p.x += 0.1f;
    EXPECT_FALSE(pager.EndDrag(p));
    // Page 2 of 5 stands at 2 / 4 = 0.5. The drag ended at 0.25 + 0.1 = 0.35, so the first frame
    // covers a third of the remaining 0.15, which is 0.05.
    EXPECT_FLOAT_EQ(pager.TargetPosition().x, 0.5f);
    Vector2 before = p;
    pager.Frame(p, 30);
    EXPECT_NEAR(p.x - before.x, (0.5f - before.x) / 3, 1e-6f);
    int frames = 1;
    while (!pager.Frame(p, 30) && frames < 100) ++frames;
    EXPECT_LT(frames, 100);
    // Compared exactly: steps of a third would only come closer and closer, so the last one has to
    // land on the target itself.
    EXPECT_EQ(p, pager.TargetPosition());
    EXPECT_FALSE(pager.Frame(p, 30)); // arrived: idle
}

TEST(SnapPagerTest, ASinglePageArrivesAtOnceAtTheEndOfAnyDrag) {
    SnapPager pager;
    pager.SetAxes(true, false);
    pager.SetStatus(1, 0, 0.2f);
    Vector2 p{0, 0};
    pager.BeginDrag(p);
    p.x = 0.3f;
    // True means arrived. The call has already put the position back to zero, so no glide follows.
    EXPECT_TRUE(pager.EndDrag(p));
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(pager.HorizonatalIndex, 0);
}

TEST(SnapPagerTest, ArrowStepsStayWithinThePages) {
    SnapPager pager = FivePages();
    Vector2 p = pager.SetDefaultPosition(4, 0, {});
    EXPECT_TRUE(pager.IsMostRightContents());
    pager.ShowNextRight(p);
    EXPECT_EQ(pager.HorizonatalIndex, 4);
    // Six steps from page 4 are two more than needed, so the index has to stop at zero.
    for (int i = 0; i < 6; ++i) pager.ShowNextLeft(p);
    EXPECT_EQ(pager.HorizonatalIndex, 0);
    EXPECT_TRUE(pager.IsMostLeftContents());
    EXPECT_EQ(pager.TargetPosition().x, 0);
    // With no pages the pager counts as being at both ends, so neither direction is open.
    SnapPager none;
    none.SetStatus(0, 0, 0.2f);
    EXPECT_TRUE(none.IsMostLeftContents());
    EXPECT_TRUE(none.IsMostRightContents());
}

} // namespace

#include <gtest/gtest.h>

#include "support/UiFixture.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/events/RaycastResult.h"

using namespace engine;

namespace {

struct HitTest : ::testing::Test, UiFixture {};

TEST_F(HitTest, ClickByWidgetReachesTheButtonOnce) {
    int clicks = 0;
    Button* b = AddButton("Ok", {0, 0}, {200, 80}, nullptr, &clicks);
    Click(b);
    EXPECT_EQ(clicks, 1);
    // Outside it: nothing.
    ClickAt(CenterOf(b) + Vector2{150, 0});
    EXPECT_EQ(clicks, 1);
}

// Two overlapping overlay canvases: the higher sorting order is on top, whatever the order
// they were made in; a group that lets touches through exposes what lies under it; a
// disabled raycaster lets the pointer pass through its whole canvas.
TEST_F(HitTest, CanvasOrderGroupsAndRaycasters) {
    int lower = 0, upper = 0;
    Canvas* modal = MakeCanvas("Modal", 2000);
    Canvas* stack = MakeCanvas("Stack", 101);
    AddButton("Lower", {0, 0}, {300, 300}, stack->gameObject(), &lower);
    Button* top = AddButton("Upper", {0, 0}, {300, 300}, modal->gameObject(), &upper);

    Click(top);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);

    auto* group = modal->gameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Click(top);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);

    group->SetBlocksRaycasts(true);
    modal->gameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Click(top);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 2);
}

} // namespace

/*
 * Checks how anchors, pivot, size delta and offsets combine into a rectangle and a local position.
 * A child hangs under an 800 by 600 root whose pivot is its centre, so root space runs from (-400,
 * -300) to (400, 300). No frame is run: each getter must already reflect the setters called before
 * it, on the parent as well.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/core/RectTransform.h"

using namespace engine;

namespace {

// A failure is reported at these lines, not at the caller's, so look at the printed values to tell
// which call failed.
void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

struct RectTransformTest : ::testing::Test {
    // Members are initialised in this order, which matters: the engine exists before the objects,
    // and the child is created from the root's transform.
    Engine engine;
    GameObject* rootGo = GameObject::Create("Canvas");
    RectTransform* root = rootGo->AddComponent<RectTransform>();
    GameObject* childGo = GameObject::Create("Child", rootGo->transform());
    RectTransform* child = childGo->AddComponent<RectTransform>();

    RectTransformTest() {
        // With both anchors on one point the anchors add no size, so the size delta is the size
        // itself.
        root->SetAnchorMin({0, 0});
        root->SetAnchorMax({0, 0});
        root->SetSizeDelta({800, 600});
    }
};

TEST_F(RectTransformTest, DefaultsAndRootRect) {
    RectTransform* fresh = GameObject::Create("x")->AddComponent<RectTransform>();
    ExpectNear(fresh->anchorMin(), {0.5f, 0.5f});
    ExpectNear(fresh->pivot(), {0.5f, 0.5f});
    EXPECT_EQ(fresh->rect(), Rect(-50, -50, 100, 100));
    EXPECT_EQ(root->rect(), Rect(-400, -300, 800, 600));
    EXPECT_EQ(root->parentRect(), nullptr);
    EXPECT_EQ(child->parentRect(), root);
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParent) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({-20, -40});
    // Size is the anchor span plus the size delta: 800 - 20 by 600 - 40. Widening the root by 200
    // widens the child by the same.
    EXPECT_EQ(child->rect().size(), Vector2(780, 560));
    root->SetSizeDelta({1000, 600});
    EXPECT_EQ(child->rect().size(), Vector2(980, 560));
}

TEST_F(RectTransformTest, AnchoredPositionIsThePivotOffsetFromTheAnchorReference) {
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1}); // top-left corner of the parent
    child->SetPivot({0, 1});
    child->SetAnchoredPosition({10, -20});
    const Vector3 local = child->transform()->localPosition();
    EXPECT_NEAR(local.x, -400 + 10, 1e-4f);
    EXPECT_NEAR(local.y, 300 - 20, 1e-4f);
    // Moving the transform moves the anchored position.
    child->transform()->SetLocalPosition({-380, 270, 5});
    // The anchor corner is (-400, 300) in root space, so (-380, 270) lies (20, -30) from it. After
    // the resize the corner is (-500, 400), and the local x becomes -480.
    ExpectNear(child->anchoredPosition(), {20, -30});
    // Resizing the parent keeps the child's anchored position.
    root->SetSizeDelta({1000, 800});
    ExpectNear(child->anchoredPosition(), {20, -30});
    EXPECT_NEAR(child->transform()->localPosition().x, -500 + 20, 1e-4f);
    EXPECT_EQ(child->transform()->localPosition().z, 5);
}

TEST_F(RectTransformTest, OffsetsAreTheCornersFromTheAnchors) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    ExpectNear(child->offsetMin(), {10, 20});
    ExpectNear(child->offsetMax(), {-30, -40});
    EXPECT_EQ(child->rect().size(), Vector2(800 - 40, 600 - 60));
    // Changing one corner leaves the other where it was.
    child->SetOffsetMax({-10, 0});
    ExpectNear(child->offsetMin(), {10, 20});
    const auto corners = child->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, -400 + 10, 1e-3f);
    EXPECT_NEAR(corners[0].y, -300 + 20, 1e-3f);
    EXPECT_NEAR(corners[2].x, 400 - 10, 1e-3f);
    EXPECT_NEAR(corners[2].y, 300, 1e-3f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchors) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0.5f, 1});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_EQ(child->rect().size(), Vector2(100, 50));
    // The anchors span 400 by 600, so the deltas are 100 - 400 = -300 and 50 - 600 = -550.
    ExpectNear(child->sizeDelta(), {-300, -550});
}

TEST_F(RectTransformTest, PivotChangeKeepsAnchoredPositionAndMovesGrandchildrenWithTheRect) {
    GameObject* grandGo = GameObject::Create("Grand", childGo->transform());
    RectTransform* grand = grandGo->AddComponent<RectTransform>();
    grand->SetAnchoredPosition({5, 5});
    child->SetPivot({0, 0});
    ExpectNear(child->anchoredPosition(), {0, 0});
    ExpectNear(grand->anchoredPosition(), {5, 5});
    // The rect is measured from the pivot, so moving that to the lower left corner shifts the rect
    // from (-50, -50) to (0, 0).
    EXPECT_EQ(child->rect(), Rect(0, 0, 100, 100));
}

} // namespace

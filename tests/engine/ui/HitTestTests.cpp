#include <gtest/gtest.h>

#include <vector>

#include "engine/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/events/RaycastResult.h"
#include "engine/view/Camera.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

struct HitTest : ::testing::Test, UiFixture {
    // The names of every hit at the point, topmost first.
    std::vector<std::string> HitsAt(Vector2 p) {
        std::vector<RaycastResult> hits;
        ui().RaycastAll(p, hits);
        std::vector<std::string> names;
        for (const RaycastResult& r : hits) names.push_back(r.gameObject->name());
        return names;
    }
};

TEST_F(HitTest, ClickByWidgetReachesTheButtonOnce) {
    int clicks = 0;
    Button* b = AddButton("Ok", {0, 0}, {200, 80}, nullptr, &clicks);
    Click(b);
    EXPECT_EQ(clicks, 1);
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

    // A disabled canvas is neither drawn nor hit.
    modal->gameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    modal->SetEnabled(false);
    Click(top);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 3);
}

// Overlays are above camera canvases whatever their sorting orders; camera canvases sort by
// camera depth first.
TEST_F(HitTest, OverlaysAboveCameraCanvases) {
    GameObject* camGo = GameObject::Create("MenuCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(667);
    auto* farCam = GameObject::Create("FarCamera")->AddComponent<Camera>();
    farCam->SetDepth(-1);
    Canvas* hud = MakeCanvas("Hud", 30000, RenderMode::ScreenSpaceCamera, cam);
    Canvas* back = MakeCanvas("Back", 32000, RenderMode::ScreenSpaceCamera, farCam);
    Canvas* menu = MakeCanvas("Menu", 101);
    AddImage("HudImage", {}, {400, 400}, hud->gameObject());
    AddImage("BackImage", {}, {400, 400}, back->gameObject());
    AddImage("MenuImage", {}, {100, 100}, menu->gameObject());
    const Vector2 centre{375, 667};
    EXPECT_EQ(HitsAt(centre), (std::vector<std::string>{"MenuImage", "HudImage", "BackImage"}));
    // The camera canvas's widgets land where the overlay's would.
    EXPECT_EQ(hud->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->screenRect(),
              Rect(175, 467, 400, 400));
    // A disabled camera hides its canvases from the pointer.
    cam->SetEnabled(false);
    EXPECT_EQ(HitsAt(centre), (std::vector<std::string>{"MenuImage", "BackImage"}));
}

// Within a canvas the deepest, last-drawn graphic is hit first; moving a sibling to the end
// puts it on top without anything else telling the pass.
TEST_F(HitTest, LastDrawnFirstAndSiblingOrder) {
    Image* a = AddImage("A", {}, {300, 300});
    AddImage("AChild", {}, {100, 100}, a->gameObject());
    Image* b = AddImage("B", {50, 0}, {300, 300});
    const Vector2 p = CenterOf(a);
    EXPECT_EQ(HitsAt(p), (std::vector<std::string>{"B", "AChild", "A"}));
    a->transform()->SetAsLastSibling();
    Frame();
    EXPECT_EQ(HitsAt(p), (std::vector<std::string>{"AChild", "A", "B"}));
    // Not a raycast target, disabled, or inactive: passed over.
    a->SetRaycastTarget(false);
    b->SetEnabled(false);
    EXPECT_EQ(HitsAt(p), (std::vector<std::string>{"AChild"}));
    a->transform()->GetChild(0)->gameObject()->SetActive(false);
    EXPECT_TRUE(HitsAt(p).empty());
}

// A nested canvas that overrides sorting draws (and is hit) by its own order; a mask clips
// what is hit below it.
TEST_F(HitTest, NestedCanvasAndMask) {
    Canvas* upper = MakeCanvas("Upper", 10);
    AddImage("UpperImage", {}, {300, 300}, upper->gameObject());
    GameObject* nestedGo = Widget("Nested", {}, {300, 300});
    auto* nested = nestedGo->AddComponent<Canvas>();
    nestedGo->AddComponent<GraphicRaycaster>();
    AddImage("NestedImage", {}, {300, 300}, nestedGo);
    const Vector2 c{375, 667};
    EXPECT_EQ(HitsAt(c).front(), "UpperImage");
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(20);
    EXPECT_EQ(HitsAt(c).front(), "NestedImage");

    GameObject* viewport = Widget("Viewport", {0, -400}, {100, 100});
    viewport->AddComponent<RectMask2D>();
    AddImage("Inside", {0, 0}, {400, 100}, viewport);
    const Vector2 inViewport{375, 267};
    EXPECT_EQ(HitsAt(inViewport), (std::vector<std::string>{"Inside"}));
    EXPECT_TRUE(HitsAt(inViewport + Vector2{120, 0}).empty());
}

} // namespace

#include "engine/ui/core/RectTransformUtility.h"

namespace {

// A canvas seen through a perspective camera: its widgets' world corners project to where
// the pass says they are on the screen, and the conversions go back and forth.
TEST_F(HitTest, ConversionsThroughACamera) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    Canvas* hud = MakeCanvas("Hud", 0, RenderMode::ScreenSpaceCamera, cam);
    hud->SetPlaneDistance(10);
    Image* box = AddImage("Box", {100, 50}, {100, 100}, hud->gameObject());
    Frame();
    const Rect r = box->screenRect();
    EXPECT_NEAR(r.center().x, 475, 1e-2);
    EXPECT_NEAR(r.center().y, 717, 1e-2);
    const auto corners = box->rectTransform()->GetWorldCorners();
    const Vector2 lowerLeft = RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
    EXPECT_NEAR(lowerLeft.x, r.xMin(), 1e-2);
    EXPECT_NEAR(lowerLeft.y, r.yMin(), 1e-2);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), r.center(), cam));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), r.center() + Vector2{60, 0}, cam));
    Vector3 world;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(box->rectTransform(), r.center(), cam, world));
    EXPECT_NEAR(world.z, 0, 1e-4);
    EXPECT_NEAR(world.x, box->transform()->position().x, 1e-3);
    // Overlay: world is screen.
    Image* flat = AddImage("Flat", {0, 0}, {50, 50});
    Frame();
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(flat->rectTransform(), {375, 667}));
}

} // namespace

namespace {

// Opens a full-screen blocking overlay in its update when told to.
class OverlayOpener : public Component {
public:
    UiFixture* ui = nullptr;
    bool open = false;
    void Update() override {
        if (!open) return;
        open = false;
        Canvas* overlay = ui->MakeCanvas("Connecting", 3000);
        ui->AddImage("Blocker", {}, {750, 1334}, overlay->gameObject())->SetColor({0, 0, 0, 0});
    }
};

// An overlay made in one frame takes the pointer from the next frame's first event on: the
// hit test catches the tree up before it looks.
TEST_F(HitTest, NewOverlayBlocksFromTheFirstFrame) {
    int clicks = 0;
    Button* b = AddButton("Under", {}, {200, 80}, nullptr, &clicks);
    auto* opener = GameObject::Create("Opener")->AddComponent<OverlayOpener>();
    opener->ui = this;
    const Vector2 c = CenterOf(b);
    opener->open = true;
    Frame();
    ClickAt(c);
    EXPECT_EQ(clicks, 0);
}

} // namespace

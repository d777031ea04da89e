#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

// Writes down every pointer event it takes, with the real time of the down and up.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler {
public:
    std::vector<std::string> events;
    double downAt = -1, upAt = -1;
    void OnPointerDown(PointerEventData&) override {
        events.push_back("down");
        downAt = Time::realtimeSinceStartup();
    }
    void OnPointerUp(PointerEventData&) override {
        events.push_back("up");
        upAt = Time::realtimeSinceStartup();
    }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
};

struct PointerEvents : ::testing::Test, UiFixture {};

TEST_F(PointerEvents, PressReleaseClickAndHover) {
    Image* image = AddImage("Target", {}, {200, 200});
    auto* rec = image->gameObject()->AddComponent<Recorder>();
    Click(image);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
    // Leaving and coming back.
    rec->events.clear();
    const Vector2 c = CenterOf(image);
    input->PointerMove(c + Vector2{500, 0});
    input->PointerMove(c, 1);
    Frame(2);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"exit", "enter"}));
}

TEST_F(PointerEvents, ReleasedElsewhereDoesNotClick) {
    Image* a = AddImage("A", {-200, 0}, {100, 100});
    Image* b = AddImage("B", {200, 0}, {100, 100});
    auto* ra = a->gameObject()->AddComponent<Recorder>();
    auto* rb = b->gameObject()->AddComponent<Recorder>();
    DragFrom(CenterOf(a), CenterOf(b), 3);
    EXPECT_EQ(ra->events, (std::vector<std::string>{"enter", "down", "exit", "up"}));
    EXPECT_EQ(rb->events, (std::vector<std::string>{"enter"}));
}

// The press is held for the real time asked, whatever the game's time scale.
TEST_F(PointerEvents, HoldLastsRealTime) {
    Image* image = AddImage("Target");
    auto* rec = image->gameObject()->AddComponent<Recorder>();
    engine.SetTimeScale(0);
    Hold(image, 1.2);
    EXPECT_NEAR(rec->upAt - rec->downAt, 1.2, 1e-6);
    EXPECT_EQ(rec->events.back(), "click");
}

// A button inside a scroll view: a small wobble still clicks; moving past the drag threshold
// scrolls instead, and that press does not click.
TEST_F(PointerEvents, DragPastThresholdScrollsInsteadOfClicking) {
    GameObject* view = Widget("Scroll", {}, {400, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Widget("Content", {}, {400, 1200}, view);
    scroll->SetContent(content->GetComponent<RectTransform>());
    scroll->SetHorizontal(false);
    int clicks = 0;
    Button* b = AddButton("Item", {}, {300, 100}, content, &clicks);
    const Vector2 c = CenterOf(b);

    DragFrom(c, c + Vector2{0, 6}, 2); // under 7 px
    EXPECT_EQ(clicks, 1);
    const float y0 = content->GetComponent<RectTransform>()->anchoredPosition().y;

    DragFrom(c, c + Vector2{0, 120}, 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(content->GetComponent<RectTransform>()->anchoredPosition().y, y0 + 100);

    eventSystem->SetPixelDragThreshold(200);
    DragFrom(CenterOf(b), CenterOf(b) + Vector2{0, 30}, 2);
    EXPECT_EQ(clicks, 2);
}

// Turning the event system off releases the pointer without a click, and while it is off
// nothing reaches the widgets.
TEST_F(PointerEvents, DisabledEventSystemReleasesAndIgnores) {
    Image* image = AddImage("Target");
    auto* rec = image->gameObject()->AddComponent<Recorder>();
    input->PointerDown(CenterOf(image));
    Frame();
    eventSystem->SetEnabled(false);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "exit"}));
    Click(image);
    EXPECT_EQ(rec->events.size(), 4u);
    eventSystem->SetEnabled(true);
    Click(image);
    EXPECT_EQ(rec->events.back(), "click");
}

// A handler that destroys the pressed object at once leaves nothing dangling.
TEST_F(PointerEvents, ObjectDestroyedDuringPress) {
    int clicks = 0;
    Button* b = AddButton("Gone", {}, {200, 80}, nullptr, &clicks);
    input->PointerDown(CenterOf(b));
    Frame();
    GameObject::DestroyImmediate(b->gameObject());
    input->PointerUp({375, 667});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(eventSystem->pointer(0)->pointerPress.Get(), nullptr);
}

} // namespace

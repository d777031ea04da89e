/*
 * Checks the stock widgets by acting as a user would: simulated clicks, drags and typing go
 * through the event system, and the tests read the widget state and the callbacks that were
 * logged. Each widget needs a graphic that can be hit by the pointer. Decorations lying over it
 * have their raycast target turned off so that the press reaches the widget beneath.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/widgets/EventTrigger.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

struct Widgets : ::testing::Test, UiFixture {};

TEST_F(Widgets, ButtonListenersInteractableAndOwners) {
    std::vector<std::string> calls;
    Button* b = AddButton("Ok");
    b->onClick().AddPersistentListener([&] { calls.push_back("template"); });
    b->onClick().AddListener([&] { calls.push_back("runtime"); });
    GameObject* owner = GameObject::Create("Screen");
    b->onClick().AddListener([&] { calls.push_back("owned"); }, owner);
    Click(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "runtime", "owned"}));

    calls.clear();
    // A listener added with an owner goes away with it. The frame gives the destruction time to
    // take effect before the next click.
    GameObject::Destroy(owner);
    Frame();
    Click(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "runtime"}));

    calls.clear();
    // Only listeners added at run time are removed; the persistent one stays, which is why one
    // call is still expected at the end of the test.
    b->onClick().RemoveAllListeners();
    Click(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"template"}));

    calls.clear();
    b->SetInteractable(false);
    Click(b);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(b->targetGraphic()->tint(), b->colors().disabledColor);
    b->SetInteractable(true);
    // The group sits on the canvas, so it blocks the button from above while the button's own
    // interactable flag is on.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Click(b);
    EXPECT_TRUE(calls.empty());
    group->SetInteractable(true);
    Click(b);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Widgets, TogglesInAGroup) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Image* box = AddImage("Toggle" + std::to_string(i), {static_cast<float>(i * 150 - 150), 0});
        auto* t = box->gameObject()->AddComponent<Toggle>();
        Image* check = AddImage("Check", {}, {40, 40}, box->gameObject());
        check->SetRaycastTarget(false);
        t->SetGraphic(check);
        // The starting state is set silently, before the toggle joins the group, so the group
        // starts with one toggle on and the log starts empty.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onTap().AddListener([&log, i] { log.push_back("tap" + std::to_string(i)); });
        t->onValueChanged().AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "on" : "off")); });
        toggles.push_back(t);
    }
    Click(toggles[2]);
    // The tap is heard before any value changes, and the toggle being replaced reports off before
    // the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"tap2", "0off", "2on"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[2]->graphic()->enabled());
    // The one that is on stays on when clicked, but the tap is still heard.
    log.clear();
    Click(toggles[2]);
    EXPECT_EQ(log, (std::vector<std::string>{"tap2"}));
    EXPECT_TRUE(toggles[2]->isOn());
    // Once switching off is allowed, the same click that had no effect on the value above leaves
    // the group with no toggle on.
    group->SetAllowSwitchOff(true);
    Click(toggles[2]);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Widgets, SliderFollowsPressAndDrag) {
    GameObject* go = Widget("Slider", {}, {400, 40});
    auto* slider = go->AddComponent<Slider>();
    GameObject* area = Widget("FillArea", {}, {0, 0}, go);
    auto* areaRect = area->GetComponent<RectTransform>();
    // Stretched anchors with a zero size delta make the area as large as the slider, so the fill's
    // width can be compared with the slider's 400 pixels.
    areaRect->SetAnchorMin({0, 0});
    areaRect->SetAnchorMax({1, 1});
    Image* fill = AddImage("Fill", {}, {0, 0}, area);
    fill->SetRaycastTarget(false);
    slider->SetFillRect(fill->rectTransform());
    go->AddComponent<Image>();
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });

    // The rectangle may still be empty before the first frame. In that case the comma expression
    // runs a frame and reads it again, since the pointer positions below are derived from it.
    const Rect r = go->GetComponent<RectTransform>()->screenRect().width > 0
                       ? go->GetComponent<RectTransform>()->screenRect()
                       : (Frame(), go->GetComponent<RectTransform>()->screenRect());
    ClickAt({r.xMin() + r.width * 0.25f, r.center().y});
    // A press at a quarter of the width gives 0 + 0.25 * 10 = 2.5, and the fill then covers 400 *
    // 0.25 = 100 pixels.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    Frame();
    EXPECT_FLOAT_EQ(fill->screenRect().width, 100);

    // The drag ends 50 pixels beyond the right edge, where the value must stop at the maximum.
    DragFrom({r.xMin() + r.width * 0.5f, r.center().y}, {r.xMax() + 50, r.center().y}, 3);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetWholeNumbers(true);
    // 0.33 of the range is 3.3, rounded to 3. Setting it from code notifies the listeners too,
    // with the rounded value.
    slider->SetNormalizedValue(0.33f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(values.back(), 3);
}

TEST_F(Widgets, InputFieldTypingLimitAndEndEdit) {
    Image* box = AddImage("Amount", {}, {300, 60});
    auto* field = box->gameObject()->AddComponent<InputField>();
    Text* label = AddText("Text", "", {}, {300, 60}, box->gameObject());
    label->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetCharacterLimit(4);
    std::vector<std::string> ended;
    field->onEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });

    Click(field);
    EXPECT_TRUE(field->isFocused());
    input->Type("12");
    // The limit counts characters, not bytes: the CJK character takes three bytes in UTF-8 but one
    // of the four places, and the 5 is dropped. Backspace likewise removes it whole.
    input->Type("3日5");
    Frame();
    EXPECT_EQ(field->text(), "123日");
    EXPECT_EQ(label->text(), "123日");
    input->KeyPress(KeyCode::Backspace);
    Frame();
    EXPECT_EQ(field->text(), "123");
    PressKey(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"123"}));
    // Typing while not focused changes nothing; a click elsewhere ends an edit too.
    input->Type("9");
    Frame();
    EXPECT_EQ(field->text(), "123");
    Click(field);
    // The field covers x 225 to 525 around the screen centre, so this point is outside it. The
    // edit is reported although the text did not change.
    ClickAt({10, 10});
    EXPECT_EQ(ended.size(), 2u);
    // The limit holds for text set from code as well, which is cut to its first four characters.
    field->SetText("123456");
    EXPECT_EQ(field->text(), "1234");
}

TEST_F(Widgets, ScrollViewDragInertiaAndPosition) {
    GameObject* view = Widget("Scroll", {}, {400, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = Widget("Content", {}, {400, 1200}, view);
    auto* contentRect = content->GetComponent<RectTransform>();
    // Anchors and pivot lie on the top edge, so the anchored y is the distance scrolled: 0 at the
    // top and 1200 - 400 = 800 at the bottom. The normalized position runs the other way, from 1
    // at the top to 0 at the bottom.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 1200});
    contentRect->SetAnchoredPosition({0, 0});
    scroll->SetContent(contentRect);
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    const Vector2 c = CenterOf(view);
    // 50 px a frame: the drag begins at the first step, so the content follows the last 150
    // px, and is already coasting in the frame it is let go.
    DragFrom(c, c + Vector2{0, 200}, 4);
    const float afterDrag = contentRect->anchoredPosition().y;
    EXPECT_GT(afterDrag, 150);
    EXPECT_LT(afterDrag, 200);
    EXPECT_GT(scroll->velocity().y, 0);
    Frame(10);
    EXPECT_GT(contentRect->anchoredPosition().y, afterDrag); // inertia carries it on
    // The coasting has to die out before the position is set below, or the leftover velocity would
    // carry the content on.
    Frame(200);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(contentRect->anchoredPosition().y, 800, 1e-3);
    // Clamped: a drag past the end stops at the edge.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // The content is already at the bottom, so dragging up by 300 must leave it at 800.
    DragFrom(c, c + Vector2{0, 300}, 3);
    Frame(30);
    EXPECT_NEAR(contentRect->anchoredPosition().y, 800, 1e-3);
    // Elastic: pulled past the top, it springs back.
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    scroll->SetVerticalNormalizedPosition(1);
    DragFrom(c, c + Vector2{0, -200}, 3);
    // Elastic movement lets the content leave its range while it is dragged, so y is negative
    // here. The return is gradual, hence the frames that follow and the tolerance of half a pixel.
    EXPECT_LT(contentRect->anchoredPosition().y, 0);
    Frame(60);
    EXPECT_NEAR(contentRect->anchoredPosition().y, 0, 0.5);
}

TEST_F(Widgets, EventTriggerClick) {
    // The overlay is as large as the 750 x 1334 screen, so a click away from the centre still hits
    // it.
    Image* overlay = AddImage("Overlay", {}, {750, 1334});
    auto* trigger = overlay->gameObject()->AddComponent<EventTrigger>();
    int clicks = 0;
    trigger->Add(EventTrigger::EventTriggerType::PointerClick).callback.AddListener([&](PointerEventData&) {
        ++clicks;
    });
    ClickAt({100, 100});
    EXPECT_EQ(clicks, 1);
}

} // namespace

/*
 * Clicks buttons, presses the back key and makes gestures through a UI fixture, then checks the
 * sounds, actions and bus events that result. The button tests bind a recording sound system and
 * compare what was played with the actions that ran. The input tests bind an event bus before
 * adding the input service, then switch its input or the service itself off to see what still gets
 * through. Both fixtures clear their global binder when they end, so a binding does not reach the
 * next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/context/Binder.h"
#include "engine/Templates.h"
#include "engine/input/Input.h"
#include "support/UiFixture.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/input/ButtonBinder.h"
#include "ui/input/ButtonUtility.h"
#include "ui/input/ClickDetector.h"
#include "ui/input/InputSystem.h"
#include "ui/RecordingSound.h"

using namespace AppPlayerView;
using engine::GameObject;
using engine::KeyCode;
using SE = SoundResource::SE;

namespace {

struct ButtonsTest : ::testing::Test, UiFixture {
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::vector<std::string> calls;
    ButtonsTest() { App::Binder::SetSoundSystem(sound); }
    ~ButtonsTest() override { App::Binder::ClearAll(); }
};

TEST_F(ButtonsTest, AClickPlaysTheSoundThenRunsTheActionUntilTheTargetIsGone) {
    engine::Button* ok = AddButton("ok", {0, -200});
    GameObject* screen = Widget("screen", {200, 400}, {10, 10});
    // The action notes how many sounds have been played by the time it runs, so the text "ok 1"
    // proves the order.
    ButtonUtility::ApplyPositiveButton(
        ok, [this] { calls.push_back("ok " + std::to_string(sound->played.size())); }, screen->transform());
    Click(ok);
    EXPECT_EQ(sound->played, std::vector<SE>{SE::No_12_Ok});
    EXPECT_EQ(calls, std::vector<std::string>{"ok 1"}); // the sound came first
    // The button itself stays alive. Its binding is tied to the screen's transform, so once that
    // is gone a click runs neither the action nor the sound.
    GameObject::Destroy(screen);
    Frame();
    Click(ok);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(sound->played.size(), 1u);
}

TEST_F(ButtonsTest, WithoutASoundSystemTheActionStillRuns) {
    // Undoes the binding made by the fixture's constructor, leaving the button code without a
    // sound system to ask.
    App::Binder::ClearAll();
    engine::Button* cancel = AddButton("cancel");
    ButtonUtility::ApplyNegativeAttribute(
        cancel, [this] { calls.push_back("cancel"); }, nullptr);
    Click(cancel);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
}

TEST_F(ButtonsTest, MapBindingUsesEachEntrysSoundOrTheCommonOne) {
    engine::Button* a = AddButton("a", {-200, 0});
    engine::Button* b = AddButton("b", {200, 0});
    ButtonBinder::MapBinding({{a, [this] { calls.push_back("a"); }, SE::No_18_Switch},
                              {b, [this] { calls.push_back("b"); }, SE::No_19_Equip}});
    Click(a);
    Click(b);
    EXPECT_EQ(sound->played, (std::vector<SE>{SE::No_18_Switch, SE::No_19_Equip}));
    // Emptied so that the next comparison covers the second form of the call alone.
    sound->played.clear();
    engine::Button* c = AddButton("c", {-200, 300});
    engine::Button* d = AddButton("d", {200, 300});
    // This form takes a common sound, which wins over the sounds named in the entries: both clicks
    // play the slide sound although the entries ask for others.
    ButtonBinder::MapBinding(canvas, SE::No_17_Slide,
                             {{c, [this] { calls.push_back("c"); }, SE::No_18_Switch},
                              {d, [this] { calls.push_back("d"); }, SE::No_19_Equip}});
    Click(c);
    Click(d);
    EXPECT_EQ(sound->played, (std::vector<SE>{SE::No_17_Slide, SE::No_17_Slide}));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(ButtonsTest, AClickDetectorDrawsNothingButTakesTheClick) {
    GameObject* zone = Widget("zone", {0, 0}, {750, 1334});
    auto* detector = zone->AddComponent<ClickDetector>();
    auto* button = zone->AddComponent<engine::Button>();
    ButtonUtility::ApplyAttributeButton(
        button, [this] { calls.push_back("zone"); }, nullptr, SE::NONE);
    // The point is close to a corner of the zone. The object has no image, so the detector is what
    // makes the button reachable there.
    ClickAt({40, 40});
    EXPECT_EQ(calls, std::vector<std::string>{"zone"});
    // The pass gives graphics the chance to build their geometry, so an empty vertex list means
    // that nothing is drawn, not that nothing has been built yet.
    ui().RunPass();
    EXPECT_TRUE(detector->vertices().empty());
}

struct InputSystemTest : ::testing::Test, UiFixture {
    std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
    // Filled in the constructor body, because a member initializer would add the service before
    // the bus is bound.
    InputSystem* inputSystem = nullptr;
    std::vector<std::string> seen;
    InputSystemTest() {
        AppPlayerView::Binder::SetEventBus(bus); // before the service is enabled
        inputSystem = eventSystem->gameObject()->AddComponent<InputSystem>();
        bus->OnNavigateBack().Subscribe([this] { seen.push_back("NavigateBack"); });
    }
    ~InputSystemTest() override { AppPlayerView::Binder::ClearAll(); }
};

TEST_F(InputSystemTest, TheBackKeyCountsOnReleaseAndGoesToTheTopActionOnlyWithInputOn) {
    PressKey(KeyCode::Escape, 4);
    EXPECT_EQ(seen, std::vector<std::string>{"NavigateBack"});
    inputSystem->PushBackNavigationListener([this] { seen.push_back("back"); });
    PressKey(KeyCode::Escape, 2);
    // Turning input off disables the event system but does not silence the back key. The pushed
    // action is passed over and the key reaches the bus instead, which gives the second
    // "NavigateBack" below.
    inputSystem->SetInputEnabled(false);
    EXPECT_FALSE(eventSystem->enabled());
    PressKey(KeyCode::Escape, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"NavigateBack", "back", "NavigateBack"}));
}

TEST_F(InputSystemTest, GesturesReachTheBusOnlyWhileInputIsOn) {
    int taps = 0, swipes = 0, pans = 0, panEnds = 0;
    bus->OnGestureTapRecognized().Subscribe([&](engine::TapRecognizer&) { ++taps; });
    bus->OnGestureSwipeRecognized().Subscribe([&](engine::SwipeRecognizer&) { ++swipes; });
    bus->OnGesturePanRecognized().Subscribe([&](engine::PanRecognizer&) { ++pans; });
    bus->OnGesturePanCompleted().Subscribe([&](engine::PanRecognizer&) { ++panEnds; });
    ClickAt({300, 300});
    Frame();
    EXPECT_EQ(taps, 1);
    DragFrom({100, 600}, {400, 600}, 4); // a quick stroke of 300 px: a swipe and a pan
    Frame();
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(pans, 1);
    EXPECT_EQ(panEnds, 1);
    inputSystem->SetInputEnabled(false);
    ClickAt({300, 300});
    Frame();
    EXPECT_EQ(taps, 1);
    // Its empty menu handlers are subscribed while it is enabled.
    EXPECT_TRUE(bus->OnMenuChanged().HasSubscribers());
    // Turning input off above left the service enabled, so its menu subscriptions were still
    // there. Disabling the component is what removes them.
    inputSystem->SetEnabled(false);
    EXPECT_FALSE(bus->OnMenuChanged().HasSubscribers());
    EXPECT_FALSE(bus->OnMenuChangeStarted().HasSubscribers());
}

TEST(InputTemplateTest, TheTemplateBuildsTheEventSystemAndTheService) {
    UiFixture ui;
    // The template has to be registered before it can be instantiated by name.
    InputSystem::RegisterTemplate();
    GameObject* go = engine::Templates::Instantiate("Templates/InputSystem");
    ASSERT_NE(go, nullptr);
    auto* service = go->GetComponent<InputSystem>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->EngineEventSystem(), go->GetComponent<engine::EventSystem>());
    EXPECT_NE(service->GestureService(), nullptr);
    EXPECT_TRUE(service->InputEnabled());
}

TEST_F(InputSystemTest, PointerQueriesAndTheDragThreshold) {
    EXPECT_EQ(eventSystem->pixelDragThreshold(), 7); // no density reported
    engine::Image* panel = AddImage("panel", {0, 0}, {300, 300});
    // The pointer stays down for three frames: it is still active after the first one and released
    // after the four that follow.
    input->Hold(CenterOf(panel), 3);
    Frame();
    EXPECT_TRUE(inputSystem->hasActiveTouch());
    EXPECT_EQ(inputSystem->getRectTransformUnderMouse(), panel->rectTransform());
    Frame(4);
    EXPECT_FALSE(inputSystem->hasActiveTouch());

    GameObject* other = GameObject::Create("touch input");
    // Density and touch support are set before the second service is added, so that it starts up
    // with them. A density of 160 gives a threshold of 160 / 10 = 16 pixels.
    engine::Screen::SetDpi(160);
    engine::Input::SetTouchSupported(true);
    auto* touch = other->AddComponent<InputSystem>();
    EXPECT_TRUE(touch->UsesTouch());
    EXPECT_EQ(touch->EngineEventSystem()->pixelDragThreshold(), 16);
    EXPECT_FALSE(touch->hasActiveTouch());
    // In touch mode with no finger down there is no position to report, and the query gives zero.
    EXPECT_EQ(touch->getTouchOrMouseCurrentScreenPos(), (engine::Vector2{0, 0}));
}

} // namespace

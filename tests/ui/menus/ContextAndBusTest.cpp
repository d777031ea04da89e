/*
 * Checks how the menu layer's services come up and go down, and how its event bus calls
 * subscribers. The start-up test runs the context's initialize routine one frame at a time and
 * compares the Binder's slots with a table of expected steps, then calls cleanup and checks which
 * slots were emptied. The bus test needs no engine and works on a local EventBus.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/UiFixture.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/input/InputSystem.h"
#include "ui/menus/AppPlayerViewContext.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/menus/indicators/ConnectingViewSystem.h"
#include "ui/menus/indicators/DeviceStatusBar.h"
#include "ui/standins/StandIns.h"

namespace {

using namespace AppPlayerView;

// One row of the start-up table. The check is a function so that it reads the Binder anew after
// every step.
struct Slot {
    const char* name;
    int step; // the start-up step that fills it
    std::function<bool()> filled;
};

// No row has step 6, so during that step the test expects the Binder to look just as it did after
// step 5.
std::vector<Slot> Slots() {
    return {
        {"AppPlayerViewContext", 0, [] { return Binder::AppPlayerViewContext() != nullptr; }},
        {"EventBus", 0, [] { return Binder::EventBus() != nullptr; }},
        {"AccessoryStorage", 1, [] { return Binder::AccessoryStorage() != nullptr; }},
        {"MenuSystem", 2, [] { return Binder::MenuSystem() != nullptr; }},
        {"ModalMenuSystem", 2, [] { return Binder::ModalMenuSystem() != nullptr; }},
        {"InputSystem", 3, [] { return Binder::InputSystem() != nullptr; }},
        {"NotificationSystem", 4, [] { return Binder::NotificationSystem() != nullptr; }},
        {"WebViewSystem", 5, [] { return Binder::WebViewSystem() != nullptr; }},
        {"DeviceStatusBar", 7, [] { return Binder::DeviceStatusBar() != nullptr; }},
        {"ConnectingViewSystem", 7, [] { return Binder::ConnectingViewSystem() != nullptr; }},
        {"TutorialSystem", 8, [] { return Binder::TutorialSystem() != nullptr; }},
        {"TelopManager", 8, [] { return Binder::TelopManager() != nullptr; }},
        {"SceneTransitionSystem", 8, [] { return Binder::SceneTransitionSystem() != nullptr; }},
    };
}

class MenuLayerContext : public ::testing::Test {
protected:
    MenuLayerContext() {
        AppPlayerViewContext::RegisterTemplates();
        context = engine::GameObject::Create("AppPlayerViewContext")->AddComponent<AppPlayerViewContext>();
    }
    // The Binder is static and would keep pointers into this engine. The destructor body clears it
    // before the ui member is destroyed.
    ~MenuLayerContext() override { Binder::ClearAll(); }
    // Declared before the context and built before the constructor body, so an engine exists when
    // the context object is created.
    UiFixture ui;
    AppPlayerViewContext* context = nullptr;
};

TEST_F(MenuLayerContext, BringsOneServiceUpPerFrameInItsOrder) {
    // The first step runs inside StartRoutine: the loop checks step 0 before it advances a frame.
    const engine::RoutineHandle up = context->StartRoutine(context->initialize(false));
    const std::vector<Slot> slots = Slots();
    for (int step = 0; step <= 8; ++step) {
        SCOPED_TRACE("after step " + std::to_string(step));
        // Tests both directions, so a service that comes up too early fails too. MenuSystem, at
        // step 2, must be null after steps 0 and 1 and set from 2 on.
        for (const Slot& slot : slots) EXPECT_EQ(slot.filled(), slot.step <= step) << slot.name;
        ui.Frame();
    }
    // The loop's ninth frame follows the check of step 8 and lets the routine run to its end.
    EXPECT_FALSE(up.IsRunning());
    for (const Slot& slot : slots) EXPECT_TRUE(slot.filled()) << slot.name;

    // The Binder hands out the interface; the transform and the camera are reached through the
    // concrete class.
    auto* menus = dynamic_cast<MenuSystem*>(Binder::MenuSystem());
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->transform()->localPosition(), (engine::Vector3{0, 200, 0}));
    EXPECT_EQ(menus->transform()->parent(), context->transform());
    EXPECT_TRUE(menus->gameObject()->persistent());
    ASSERT_NE(menus->MenuCamera(), nullptr);
    // The status bar started on the menu camera and hid itself.
    EXPECT_EQ(Binder::DeviceStatusBar()->StatusBarHeight(), 0);
    // One object fills both slots, so a caller of either gets the same instance.
    EXPECT_EQ(Binder::DungeonTransitionController(), Binder::SceneTransitionSystem());

    // Cleanup empties the slots checked as null below but leaves the modal and connecting services
    // bound, so code that runs after it can still find those two.
    context->cleanup();
    EXPECT_EQ(Binder::AppPlayerViewContext(), nullptr);
    EXPECT_EQ(Binder::InputSystem(), nullptr);
    EXPECT_EQ(Binder::MenuSystem(), nullptr);
    EXPECT_EQ(Binder::AccessoryStorage(), nullptr);
    EXPECT_NE(Binder::ModalMenuSystem(), nullptr);
    EXPECT_NE(Binder::ConnectingViewSystem(), nullptr);
}

TEST(MenuEventBus, RaisesInSubscriptionOrderAndCountsEachRegistration) {
    EventBus bus;
    std::vector<int> calls;
    auto a = bus.OnMenuHideCompleted().Subscribe([&](Menu*) { calls.push_back(1); });
    // The returned handle is dropped, yet this subscriber is still called below: a subscription
    // does not end with its handle.
    bus.OnMenuHideCompleted().Subscribe([&](Menu*) { calls.push_back(2); });
    auto again = bus.OnMenuHideCompleted().Subscribe([&](Menu*) { calls.push_back(1); });
    bus.MenuHideCompleted(nullptr);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    calls.clear();
    // Removal goes by handle, not by what the callback does. The first and third callbacks are
    // alike, but only the third goes, so 1, 2, 1 becomes 1, 2.
    bus.OnMenuHideCompleted().Unsubscribe(again);
    bus.MenuHideCompleted(nullptr);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    bus.OnMenuHideCompleted().Unsubscribe(a);
    // Events without subscribers do nothing.
    bus.NavigateBack();
    bus.MenuShowStarted(nullptr);
    bus.MenuShowCompleted(nullptr);
    bus.MenuChangeStarted(nullptr, nullptr);
}

} // namespace

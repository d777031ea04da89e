/*
 * Runs the connecting indicator through its whole cycle and checks when it blocks input, when it
 * darkens and when it goes away. The fixture puts the indicator and a button on one UI fed by
 * scripted input, so a click that fails to raise the click counter shows that the overlay took it.
 * Two tests use faults on the local server to keep a request open, one switches the indicator off
 * for its request, and the last changes the connection count by hand. Game time moves in fixed
 * steps, while the network exchange needs real time, so a frame supplies both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "server/ApiFixture.h"
#include "ui/menus/MenuTemplateKit.h"
#include "ui/menus/indicators/ConnectingUI.h"
#include "ui/menus/indicators/ConnectingViewSystem.h"

namespace {

using namespace api_test;
using AppPlayerView::ConnectingUI;
using AppPlayerView::ConnectingViewSystem;

// The connecting indicator against real requests to the local server, with a button below it
// that a person tries to press.
class ConnectingView : public ApiFixture {
protected:
    // The input source goes in before any click is scripted, and the template is registered before
    // it is instantiated by its path.
    ConnectingView() {
        engine.Ui().input().SetSource(input);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ConnectingViewSystem::RegisterTemplate();
        connecting =
            engine::Templates::Instantiate(ConnectingViewSystem::TEMPLATE_PATH)->GetComponent<ConnectingViewSystem>();
        engine::GameObject* screen = AppPlayerView::MenuTemplateKit::ScreenRoot("Screen", nullptr);
        button = AppPlayerView::MenuTemplateKit::LabelledButton("Button", screen, {0.5f, 0.5f}, {0, 0}, {300, 120},
                                                                "押す", {0.2f, 0.5f, 0.2f, 1});
        button->onClick().AddListener([this] { ++clicks; });
        AppPlayerView::MenuTemplateKit::Finish(screen);
    }
    ConnectingUI* View() { return connecting->View(); }
    // Reads the object's own active flag, which is separate from Darkened(): the view can be
    // active and still transparent.
    bool ViewActive() { return View()->gameObject()->activeSelf(); }
    // One frame of 1/30 s with a little real time for the loopback exchange.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Runs a UI pass before reading the button's centre, then steps one frame so the scripted
    // click is handled by the time this returns. That frame counts towards the darkening delay.
    void ClickButton() {
        engine.Ui().RunPass();
        input->Click(button->gameObject()->GetComponent<engine::RectTransform>()->screenCenter());
        engine.Step(kFrame);
    }

    // Default member initialisers run before the constructor body, so the source already exists
    // when the constructor hands it to the UI.
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    ConnectingViewSystem* connecting = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ConnectingView, ASlowReplyBlocksInputAtOnceAndDarkensAfterOneSecond) {
    ClickButton();
    ASSERT_EQ(clicks, 1);
    EXPECT_FALSE(ViewActive());
    // The reply has to outlast the frames below. Thirty of them advance game time by a second but
    // sleep for about 60 ms of real time, so the body is slowed by far more than the loopback
    // needs.
    server->AddFault(
        {.kind = game_server::GameServer::FaultKind::SlowBody, .path = "User", .delayMs = 150, .chunkBytes = 1024});
    // The UserApi is a temporary that is gone after this statement; the count still rises and
    // falls with its request.
    UserApi().Request();
    while (connecting->ConnectingCount() == 0) Frame();
    EXPECT_TRUE(ViewActive());
    EXPECT_TRUE(connecting->IsPause());
    EXPECT_FALSE(View()->Darkened());
    ClickButton(); // the still transparent overlay takes it
    EXPECT_EQ(clicks, 1);
    // The click above took one frame, so 27 more make 28, or 0.93 s: still short of the one second
    // delay.
    Frame(27);
    EXPECT_FALSE(View()->Darkened());
    EXPECT_FALSE(View()->Content()->activeSelf());
    // Three more frames make 31, or 1.03 s, which is past the delay.
    Frame(3);
    EXPECT_TRUE(View()->Darkened());
    EXPECT_TRUE(View()->Content()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return connecting->ConnectingCount() == 0; }));
    EXPECT_FALSE(ViewActive());
    EXPECT_FALSE(connecting->IsPause());
    ClickButton();
    // The blocked click was lost and not kept for later: the count goes from 1 to 2, not to 3.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ConnectingView, TheDelayRunsWhileTheGameIsPaused) {
    // The held reply keeps the request open until ReleaseHeld(), so the delay cannot be cut short
    // by the answer.
    server->AddFault({.kind = game_server::GameServer::FaultKind::Hold, .path = "User"});
    UserApi().Request();
    while (connecting->ConnectingCount() == 0) Frame();
    engine::Time::SetTimeScale(0);
    // With the time scale at 0, scaled time stands still; 31 frames are 1.03 s of unscaled time,
    // enough to darken.
    Frame(31);
    EXPECT_TRUE(View()->Darkened());
    ASSERT_NE(View()->ContentAnimator(), nullptr);
    // The animator needs unscaled time as well, or the content would appear but stand still during
    // a pause.
    EXPECT_EQ(View()->ContentAnimator()->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    // The time scale is static state, so it is put back before the request is allowed to finish.
    engine::Time::SetTimeScale(1);
    server->ReleaseHeld();
    ASSERT_TRUE(StepUntil([&] { return connecting->ConnectingCount() == 0; }));
}

TEST_F(ConnectingView, SilentRequestsChangeNothingAndForcingShowsAtOnce) {
    auto api = std::make_shared<UserApi>();
    // The flag must be cleared before Request(), which is why this test keeps a named instance.
    api->Data().IsShowConnecting = false;
    api->Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(connecting->ConnectingCount(), 0);
    EXPECT_FALSE(ViewActive());

    connecting->ForceShowUI(true);
    EXPECT_TRUE(ViewActive());
    // No frame passes between the call and this check, so forcing skips the one second delay.
    EXPECT_TRUE(View()->Darkened());
    EXPECT_TRUE(connecting->IsPause());
    connecting->ForceShowUI(false);
    EXPECT_FALSE(ViewActive());
    EXPECT_FALSE(connecting->IsPause());
}

TEST_F(ConnectingView, OverlappingCountsKeepTheViewAndEveryChangeRestartsTheDelay) {
    // Called by hand without a server, so the count is exact: it runs 2, 1, 0, -1 and back to 0
    // through this test.
    connecting->OnConnectStart(false);
    connecting->OnConnectStart(false);
    Frame(31);
    EXPECT_TRUE(View()->Darkened());
    connecting->OnConnectEnd(false);
    EXPECT_TRUE(ViewActive());
    // The count fell from 2 to 1, so the view stays but turns transparent again and needs another
    // full delay.
    EXPECT_FALSE(View()->Darkened());
    Frame(31);
    EXPECT_TRUE(View()->Darkened());
    connecting->OnConnectEnd(false);
    EXPECT_FALSE(ViewActive());
    // Not clamped: an end without its start goes below zero and hides the view until enough starts.
    connecting->OnConnectEnd(false);
    connecting->OnConnectStart(false);
    // One start after the extra end gives -1 + 1 = 0, which still counts as no connection.
    EXPECT_EQ(connecting->ConnectingCount(), 0);
    EXPECT_FALSE(ViewActive());
}

} // namespace

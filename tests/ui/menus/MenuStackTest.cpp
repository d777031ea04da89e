/*
 * Exercises the menu stack: the order of screens and events, what is refused while a transition
 * runs, and how the stack recovers when a show fails or its screens are deleted midway. A request
 * does part of its work at once and leaves the rest to a routine that needs frames, so many tests
 * look at the state both right after the call and after Settle(). A show keeps the stack busy,
 * while a closing screen leaves the stack first and finishes its hide outside it. Screens are
 * cached by class, so opening a class again gives the same instance.
 */
#include <gtest/gtest.h>

#include "app/context/EventBus.h"
#include "engine/Time.h"
#include "engine/ui/core/Canvas.h"
#include "engine/view/Camera.h"
#include "support/LogCapture.h"
#include "ui/menus/MenuFixture.h"

namespace {

using namespace menu_test;
using AppPlayerView::Menu;
using Lines = std::vector<std::string>;

class MenuStack : public MenuFixture {};

TEST_F(MenuStack, ScreensStackFrom101AndDialogsDrawAt2000AboveThem) {
    PlainMenu* first = Open<PlainMenu>();
    FlatMenu* second = Open<FlatMenu>();
    ASSERT_TRUE(first && second);
    // Sorting orders count up from 101 with the position on the stack: the second screen gets 102.
    EXPECT_EQ(first->Canvas()->sortingOrder(), 101);
    EXPECT_EQ(second->Canvas()->sortingOrder(), 102);
    EXPECT_EQ(first->Canvas()->worldCamera(), menus->MenuCamera());
    ASSERT_NE(menus->MenuCamera(), nullptr);
    EXPECT_EQ(menus->MenuCamera()->depth(), 5);
    EXPECT_EQ(menus->MenuCamera()->gameObject()->name(), "MenuCamera");

    modal->TransitionToModalMenu<PlainModal>(std::string());
    Settle();
    PlainModal* dialog = modal->GetModalMenu<PlainModal>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Canvas()->sortingOrder(), 2000);
    // The dialog is drawn as an overlay, whereas stacked screens are drawn through the menu
    // camera.
    EXPECT_EQ(dialog->Canvas()->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    // A click at the centre reaches the dialog's close button, not the screen below it.
    Click(dialog->CloseButton());
    Settle();
    EXPECT_EQ(modal->CurrentModalMenu(), nullptr);
    // Closing the dialog took nothing off the stack; the two layers are popped separately.
    EXPECT_EQ(menus->StackedMenus().size(), 2u);
}

TEST_F(MenuStack, EventsOfAnOpenAndACloseComeInOrder) {
    PlainMenu* screen = menus->TransitionToMenu<PlainMenu>(std::string("a"));
    ASSERT_NE(screen, nullptr);
    // No frame has run yet: the first two events are raised inside the call, and the game counts
    // as paused from here on.
    EXPECT_EQ(events->lines, (Lines{"ChangeStarted(-,PlainMenu)", "ShowStarted(PlainMenu)"}));
    EXPECT_TRUE(menus->InTransition());
    EXPECT_TRUE(menus->IsPause());
    EXPECT_EQ(menus->TransitioningToMenu(), screen);
    Settle();
    EXPECT_EQ(events->lines, (Lines{"ChangeStarted(-,PlainMenu)", "ShowStarted(PlainMenu)", "ShowCompleted(PlainMenu)",
                                    "Changed(-,PlainMenu)"}));
    EXPECT_EQ(screen->parameters, (Lines{"a"}));
    // Opening refreshes once, so tests about refreshing should compare with a count taken after
    // the open.
    EXPECT_EQ(screen->refreshes, 1);
    events->lines.clear();

    Click(screen->CloseButton());
    Settle();
    // On a close, Changed names the closed screen as the source and none as the target, since the
    // stack is now empty.
    EXPECT_EQ(events->lines, (Lines{"HideCompleted(PlainMenu)", "Changed(PlainMenu,-)"}));
    EXPECT_FALSE(screen->IsActive());
    EXPECT_FALSE(menus->IsPause());
    // The list holds the sounds of the whole test, so opening the screen played none.
    EXPECT_EQ(sound->played, (std::vector{AppPlayerView::ISoundResource::SE::No_14_ModalClose}));
    // Closed screens stay cached and are reused.
    EXPECT_EQ(menus->GetMenu<PlainMenu>(), screen);
    EXPECT_EQ(Open<PlainMenu>(), screen);
}

TEST_F(MenuStack, ASecondRequestDuringATransitionIsDroppedWithItsLogLines) {
    // Capture has to begin before the requests, because the refusals are logged inside the calls.
    LogCapture log;
    ASSERT_NE(menus->TransitionToMenu<PlainMenu>(std::string()), nullptr);
    // A refused request is dropped, not queued, and null is the caller's sign of it.
    EXPECT_EQ(menus->TransitionToMenu<FlatMenu>(std::string()), nullptr);
    EXPECT_FALSE(menus->ReturnToPreviousMenu());
    EXPECT_TRUE(log.Contains("Menu transition already ongoing, skipping new TransitionToMenu()"));
    EXPECT_TRUE(log.Contains("target: FlatMenu, now: PlainMenu "));
    EXPECT_TRUE(log.Contains("now: PlainMenu"));
    EXPECT_TRUE(log.Contains("Menu transition already ongoing, skipping new returnToPreviousMenu()"));
    Settle();
    // The refusal comes before the screen is made, so the class has no cached instance either.
    EXPECT_EQ(menus->GetMenu<FlatMenu>(), nullptr);
    EXPECT_EQ(menus->StackedMenus().size(), 1u);
}

TEST_F(MenuStack, AHidingScreenIsOffTheStackSoTheNextRequestIsAccepted) {
    Open<PlainMenu>();
    ASSERT_TRUE(menus->ReturnToPreviousMenu());
    // The screen is already off the stack when the call returns, and still hiding.
    EXPECT_TRUE(menus->StackedMenus().empty());
    EXPECT_TRUE(menus->GetMenu<PlainMenu>()->InTransition());
    // The stack itself counts as free while the popped screen is still hiding, which is why the
    // next request is taken.
    EXPECT_FALSE(menus->InTransition());
    EXPECT_NE(menus->TransitionToMenu<FlatMenu>(std::string()), nullptr);
    Settle();
    EXPECT_EQ(menus->StackedMenus(), (std::vector<Menu*>{menus->GetMenu<FlatMenu>()}));
}

TEST_F(MenuStack, TheSameClassOpenedTwiceIsStackedTwiceAndItsHideBlocksRequests) {
    PlainMenu* screen = Open<PlainMenu>("first");
    // One cached instance per class: the second open shows the same object again with a new
    // parameter.
    ASSERT_EQ(Open<PlainMenu>("second"), screen);
    EXPECT_EQ(screen->parameters, (Lines{"first", "second"}));
    EXPECT_EQ(menus->StackedMenus(), (std::vector<Menu*>{screen, screen}));
    ASSERT_TRUE(menus->ReturnToPreviousMenu());
    // Its lower entry is still listed while the instance hides.
    EXPECT_TRUE(menus->InTransition());
    EXPECT_EQ(menus->TransitionToMenu<FlatMenu>(std::string()), nullptr);
    Settle();
    EXPECT_FALSE(menus->InTransition());
}

TEST_F(MenuStack, NothingHappensOnAnEmptyStackOrForAScreenThatWillNotStart) {
    // An empty stack answers true although there is nothing to pop; false is the answer while a
    // transition runs.
    EXPECT_TRUE(menus->ReturnToPreviousMenu());
    Settle();
    EXPECT_TRUE(events->lines.empty());

    // Made without being shown, so the switch can be set before the first request.
    PlainMenu* screen = menus->GetOrCreateMenu<PlainMenu>();
    screen->canStart = false;
    // The request is accepted, so a non-null result does not promise that the screen will appear.
    ASSERT_NE(menus->TransitionToMenu<PlainMenu>(std::string()), nullptr);
    Settle();
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(menus->StackedMenus().empty());
    EXPECT_EQ(screen->refreshes, 0);
    // The full set of events comes even though nothing was shown, so a listener cannot take
    // ShowCompleted as proof that the screen is visible.
    EXPECT_EQ(events->lines, (Lines{"ChangeStarted(-,PlainMenu)", "ShowStarted(PlainMenu)", "ShowCompleted(PlainMenu)",
                                    "Changed(-,PlainMenu)"}));
    EXPECT_FALSE(menus->IsPause());
}

TEST_F(MenuStack, PopInAndShrinkTakeTwoFramesAfterTheFirstWithoutContentNone) {
    struct Case {
        bool animated;
        int showFrames; // frames after the request until the screen is pushed
    };
    PlainMenu* animated = menus->GetOrCreateMenu<PlainMenu>();
    FlatMenu* flat = menus->GetOrCreateMenu<FlatMenu>();
    // Goes through both kinds of screen with the same steps; the flat one is first and is expected
    // to need no frames at all.
    for (Menu* screen : {static_cast<Menu*>(flat), static_cast<Menu*>(animated)}) {
        SCOPED_TRACE(screen->gameObject()->name());
        const bool hasContent = screen == animated;
        if (screen == flat)
            menus->TransitionToMenu<FlatMenu>(std::string());
        else
            menus->TransitionToMenu<PlainMenu>(std::string());
        int frames = 0;
        // The limit of 10 keeps a stuck transition from looping forever; the checks below then
        // fail on the count.
        while (menus->InTransition() && frames < 10) {
            Frame();
            ++frames;
        }
        // Without content there is nothing to animate, so the show is over before the request
        // returns.
        if (!hasContent)
            EXPECT_EQ(frames, 0);
        else {
            // A range, because the frame that starts the animation may or may not add to the two
            // it takes.
            EXPECT_GE(frames, 2);
            EXPECT_LE(frames, 3);
            EXPECT_EQ(screen->ContentRoot()->transform()->localScale().x, 1.0f);
        }
        menus->ReturnToPreviousMenu();
        frames = 0;
        while (screen->InTransition() && frames < 10) {
            Frame();
            ++frames;
        }
        // The shrink ends at a scale of 0.75 and leaves it there, so a later show cannot assume
        // that the content starts at 1.
        if (hasContent)
            EXPECT_EQ(screen->ContentRoot()->transform()->localScale().x, 0.75f);
        else
            EXPECT_EQ(frames, 0);
        // Brings the layer to rest, so the next round's request is not refused and its count
        // starts clean.
        Settle();
    }
}

TEST_F(MenuStack, UpdatesRunOnRealTimeAndOnlyWhileTheScreenShows) {
    PlainMenu* screen = menus->GetOrCreateMenu<PlainMenu>();
    Frame(3);
    // The screen exists but has never been shown, so three frames bring it no update.
    EXPECT_TRUE(screen->updates.empty());
    Open<PlainMenu>();
    // Drops the updates received while opening, so the list holds just the two frames that follow.
    screen->updates.clear();
    engine::Time::SetTimeScale(0);
    Frame(2);
    // Both updates get the full 1/30 s although the time scale is 0, so screens keep moving while
    // the game is paused.
    EXPECT_EQ(screen->updates, (std::vector<float>{static_cast<float>(kFrame), static_cast<float>(kFrame)}));
    engine::Time::SetTimeScale(1);
}

TEST_F(MenuStack, ARefreshReachesTheVisibleScreensAndTheDownloadEndRefreshesThem) {
    // The fixture binds no App event bus, so this test makes its own before enabling the service
    // again.
    auto appBus = std::make_shared<App::EventBus>();
    App::Binder::SetEventBus(appBus);
    // The subscription is made when the service is enabled.
    menus->SetEnabled(false);
    menus->SetEnabled(true);
    PlainMenu* screen = Open<PlainMenu>();
    // Opening has already refreshed the screen, so the check is on the difference.
    const int before = screen->refreshes;
    appBus->MasterDataDownloadEnd();
    // No frame is run in between: the refresh happens inside the event call.
    EXPECT_EQ(screen->refreshes, before + 1);
}

// A screen whose show fails (its parameter is of the wrong type) must not leave the stack in
// transition, which would refuse every later screen and keep the game paused.
TEST_F(MenuStack, AFailedShowLeavesTheScreenHiddenAndTheStackFree) {
    LogCapture log;
    // NumberMenu expects an int. The type is checked in the show routine and not by the request,
    // so the call still returns the screen.
    NumberMenu* screen = menus->TransitionToMenu<NumberMenu>(std::string("not a number"));
    ASSERT_NE(screen, nullptr);
    Settle();
    EXPECT_FALSE(menus->InTransition());
    EXPECT_FALSE(menus->IsPause());
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(menus->StackedMenus().empty());
    // The typed hook was not reached with the bad value; it would have added an entry, if only -1.
    EXPECT_TRUE(screen->entries.empty());
    EXPECT_TRUE(log.Contains("wrong type"));
    // The closing event is raised after a failed show as well, so a listener that waits for the
    // change is not left waiting.
    EXPECT_EQ(events->lines.back(), "Changed(-,NumberMenu)");
    // The entry type is taken as it is, and an empty parameter reads as none.
    EXPECT_NE(menus->TransitionToMenu<NumberMenu>(7), nullptr);
    Settle();
    EXPECT_EQ(screen->entries, (std::vector<int>{7}));
    EXPECT_TRUE(screen->IsActive());
}

// Deleting every screen while a show runs: the routine ends with its closing step and passes
// the destroyed screen as none; nothing stays paused.
TEST_F(MenuStack, DeleteAllDuringATransitionEndsItWithTheScreenAsNone) {
    // Puts one screen at rest on the stack, so the delete hits both a settled screen and one that
    // is still being shown.
    Open<FlatMenu>();
    ASSERT_NE(menus->TransitionToMenu<PlainMenu>(std::string()), nullptr);
    menus->DeleteAll();
    // Gives the running routine frames in which to notice that its screen is gone and to finish.
    Frame(3);
    Settle();
    EXPECT_FALSE(menus->InTransition());
    EXPECT_FALSE(menus->IsPause());
    EXPECT_TRUE(menus->StackedMenus().empty());
    // The cache is emptied along with the stack, so no pointer to a destroyed screen is handed out
    // later.
    EXPECT_EQ(menus->CachedMenuCount(), 0u);
    // Both screens were destroyed meanwhile.
    EXPECT_EQ(events->lines.back(), "Changed(-,-)");
    // Screens are made again on their next request.
    EXPECT_NE(Open<PlainMenu>(), nullptr);
    EXPECT_EQ(menus->StackedMenus().size(), 1u);
}

TEST_F(MenuStack, DeleteAllDuringAHideEndsThePopWithTheScreenAsNone) {
    Open<PlainMenu>();
    // The screen has left the stack but is still hiding, so the delete reaches it outside the
    // stack.
    ASSERT_TRUE(menus->ReturnToPreviousMenu());
    menus->DeleteAll();
    Frame(3);
    // The pop still ends with its event, with none as the source, since the screen it was hiding
    // no longer exists.
    EXPECT_EQ(events->lines.back(), "Changed(-,-)");
    EXPECT_FALSE(menus->IsShowMenu());
}

TEST_F(MenuStack, AWaitingRequestIsAcceptedOnceTheRunningTransitionEnds) {
    ASSERT_NE(menus->TransitionToMenu<PlainMenu>(std::string()), nullptr);
    // Unlike TransitionToMenu, which would drop this request, it waits for the running show to
    // end.
    menus->TransitionToMenuWhenReady<FlatMenu>(std::string());
    Settle();
    // Settle() may stop in the gap between the two transitions. One more frame lets the waiting
    // request start, and the second Settle() carries it through.
    Frame();
    Settle();
    EXPECT_EQ(menus->StackedMenus(), (std::vector<Menu*>{menus->GetMenu<PlainMenu>(), menus->GetMenu<FlatMenu>()}));
}

TEST_F(MenuStack, ModalClassesOnTheStackAndOnTheModalLayerAreSeparateInstances) {
    PlainModal* onStack = Open<PlainModal>();
    modal->TransitionToModalMenu<PlainModal>(std::string());
    Settle();
    PlainModal* onModal = modal->GetModalMenu<PlainModal>();
    ASSERT_TRUE(onStack && onModal);
    // The stack and the modal layer keep separate caches, so one class can be open on both at
    // once.
    EXPECT_NE(onStack, onModal);
    // IsModalMenu() tells which layer made the instance, not which base class it has.
    EXPECT_FALSE(onStack->IsModalMenu());
    EXPECT_TRUE(onModal->IsModalMenu());
    // Each closes through the layer that made it.
    Click(onModal->CloseButton());
    Settle();
    EXPECT_EQ(modal->CurrentModalMenu(), nullptr);
    // The stack's copy stays open, so the dialog's close button did not pop the wrong layer.
    EXPECT_EQ(menus->StackedMenus().size(), 1u);
    Click(onStack->CloseButton());
    Settle();
    EXPECT_TRUE(menus->StackedMenus().empty());
}

TEST_F(MenuStack, TheOutOfDungeonCameraSitsAtTheOriginWithItsSize) {
    engine::Camera* camera = menus->MenuCamera();
    // Moves the camera and changes its size first, so the checks cannot pass on values that were
    // there from the start.
    camera->transform()->SetLocalPosition({3, 4, 5});
    camera->SetOrthographicSize(2);
    menus->ApplyCameraOfOutGameSettings();
    EXPECT_EQ(camera->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.68f);
}

TEST_F(MenuStack, AClassWithoutATemplateIsRefusedBeforeAnyEvent) {
    LogCapture log;
    struct Unknown {};
    // Uses the overload that takes a type at run time. The local struct was never registered, so
    // the request is turned down with null, the same answer as for a busy stack.
    EXPECT_EQ(menus->TransitionToMenu(typeid(Unknown), std::any()), nullptr);
    EXPECT_TRUE(events->lines.empty());
    // The refusal leaves no transition behind, so the stack can take the next request.
    EXPECT_FALSE(menus->InTransition());
}

} // namespace

/*
 * Drives the modal layer and checks which dialog holds its single slot, how later requests wait
 * behind it, and when its pause ends. The tests request dialogs with TransitionToModalMenu, let
 * them come to rest with Settle, then read Shown(), CurrentModalMenu() and IsPause(). Dialogs
 * leave through their own close button or through ReturnToPreviousModalMenu, after which a waiting
 * request gets its turn.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/menus/dialogs/ConfirmMenu.h"

namespace {

using namespace menu_test;
using AppPlayerView::CommonMessageMenu;
using AppPlayerView::ConfirmMenu;
using AppPlayerView::MenuSize;
using Lines = std::vector<std::string>;

class ModalLayer : public MenuFixture {
protected:
    CommonMessageMenu::MenuFormat Message(std::string title) {
        return CommonMessageMenu::MakeMenuFormat(MenuSize::Minimum, std::move(title), "message");
    }
    // Gives the title of a message dialog and the game object's name for other modals, so a queue
    // of mixed classes compares as one list of strings. "-" stands for an empty slot.
    std::string Shown() {
        AppPlayerView::ModalMenu* m = modal->CurrentModalMenu();
        if (!m) return "-";
        if (auto* message = dynamic_cast<CommonMessageMenu*>(m)) return message->TitleText()->text();
        return m->gameObject()->name();
    }
};

TEST_F(ModalLayer, RequestsWaitForTheSlotAndNoneIsLost) {
    modal->TransitionToModalMenu<CommonMessageMenu>(Message("one"));
    modal->TransitionToModalMenu<PlainModal>(std::string());
    // Shares its class with "one", so it also checks that a waiting request keeps its own title.
    modal->TransitionToModalMenu<CommonMessageMenu>(Message("three"));
    Settle();
    EXPECT_EQ(Shown(), "one");
    EXPECT_TRUE(modal->IsPause());
    Lines seen;
    // The bound equals the number of requests, so a dialog that kept coming back could not loop
    // forever, and a lost one leaves the list too short.
    for (int i = 0; i < 3 && modal->CurrentModalMenu(); ++i) {
        seen.push_back(Shown());
        AppPlayerView::ModalMenu* current = modal->CurrentModalMenu();
        Click(current->CloseButton());
        Settle();
        Frame(2);
        Settle();
    }
    EXPECT_EQ(seen, (Lines{"one", "PlainModal", "three"}));
    EXPECT_EQ(modal->CurrentModalMenu(), nullptr);
    EXPECT_FALSE(modal->IsPause());
}

// Two requests made while the class's previous dialog still hides: the first takes its turn and
// waits for that hide; the second must wait for the slot, not take it as well, or the slot would
// lose track of a dialog that then could never be closed.
TEST_F(ModalLayer, TwoRequestsDuringAHideNeverShareTheSlot) {
    modal->TransitionToModalMenu<CommonMessageMenu>(Message("old"));
    Settle();
    CommonMessageMenu* dialog = modal->GetModalMenu<CommonMessageMenu>();
    modal->ReturnToPreviousModalMenu();
    // The case needs the hide still running; once it had ended, the rest would test plain
    // queueing.
    ASSERT_TRUE(dialog->InTransition());
    modal->TransitionToModalMenu<CommonMessageMenu>(Message("first"));
    modal->TransitionToModalMenu<PlainModal>(std::string());
    Settle();
    EXPECT_EQ(Shown(), "first");
    // A waiting request has no dialog yet; the instance appears when its turn comes.
    EXPECT_EQ(modal->GetModalMenu<PlainModal>(), nullptr);
    // The pointer taken for "old" still works because the class's dialog is reused for "first".
    Click(dialog->CloseButton());
    Settle();
    Frame(2);
    Settle();
    EXPECT_EQ(Shown(), "PlainModal");
    Click(modal->CurrentModalMenu()->CloseButton());
    Settle();
    EXPECT_FALSE(modal->IsPause());
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(ModalLayer, AClassRequestedWhileItsDialogHidesReusesItAfterTheHide) {
    modal->TransitionToModalMenu<CommonMessageMenu>(Message("a"));
    Settle();
    CommonMessageMenu* dialog = modal->GetModalMenu<CommonMessageMenu>();
    modal->ReturnToPreviousModalMenu();
    modal->TransitionToModalMenu<CommonMessageMenu>(Message("b"));
    // Read before Settle: the pause is held while "a" is still hiding and "b" waits.
    EXPECT_TRUE(modal->IsPause());
    Settle();
    EXPECT_EQ(modal->CurrentModalMenu(), dialog);
    EXPECT_EQ(dialog->TitleText()->text(), "b");
    EXPECT_EQ(modal->CachedMenuCount(), 1u);
}

TEST_F(ModalLayer, EventsOfAModalDialog) {
    modal->TransitionToModalMenu<PlainModal>(std::string());
    Settle();
    modal->ReturnToPreviousModalMenu();
    Settle();
    EXPECT_EQ(events->lines,
              (Lines{"ShowStarted(PlainModal)", "ShowCompleted(PlainModal)", "HideCompleted(PlainModal)"}));
}

// A dialog whose pre-show fails leaves neither the slot nor the pause held.
TEST_F(ModalLayer, AFailedShowFreesTheSlotAndThePause) {
    LogCapture log;
    modal->TransitionToModalMenu<ConfirmMenu>(std::string("not a format"));
    Settle();
    EXPECT_FALSE(modal->IsPause());
    EXPECT_EQ(modal->CurrentModalMenu(), nullptr);
    // The failed dialog stays available as an inactive instance.
    EXPECT_FALSE(modal->GetModalMenu<ConfirmMenu>()->IsActive());
    modal->TransitionToModalMenu<CommonMessageMenu>(Message("next"));
    Settle();
    EXPECT_EQ(Shown(), "next");
}

TEST_F(ModalLayer, ModalDialogsSurviveTheStacksDeleteAll) {
    modal->TransitionToModalMenu<CommonMessageMenu>(Message("kept"));
    // Gives the menu stack something to delete while the modal is up.
    Open<PlainMenu>();
    menus->DeleteAll();
    Frame();
    EXPECT_EQ(Shown(), "kept");
    EXPECT_TRUE(modal->GetModalMenu<CommonMessageMenu>()->IsActive());
}

} // namespace

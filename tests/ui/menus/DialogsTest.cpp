/*
 * Opens the dialogs on the menu stack and on the modal layer, presses their buttons or the overlay
 * beside them, and checks the order of action, hide and sound. A test passes a format with its
 * texts and callbacks, settles so the dialog is fully shown, clicks, and settles again so the hide
 * can finish. The layer matters: a button may pop the stack although its dialog sits in the modal
 * slot. Sounds and scene changes are read from the recording services of the fixture.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "server/Binder.h"
#include "server/EventBus.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/dialogs/CommonButtonMessageMenu.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/menus/dialogs/ConfirmMenu.h"
#include "ui/menus/dialogs/MaintenanceMenu.h"

namespace {

using namespace menu_test;
using AppPlayerView::CommonButtonMessageMenu;
using AppPlayerView::CommonMessageMenu;
using AppPlayerView::ConfirmMenu;
using AppPlayerView::MaintenanceMenu;
using AppPlayerView::MenuSize;
using AppPlayerView::TextAnchor;
using SE = AppPlayerView::ISoundResource::SE;
using Lines = std::vector<std::string>;

class Dialogs : public MenuFixture {};

TEST_F(Dialogs, AMessageDialogsCloseActionRunsOnceAfterItsHide) {
    struct Case {
        const char* name;
        bool overlay;
    };
    // Both rounds use the same modal layer, so the second also shows that a dialog used before
    // takes its new action.
    for (const Case& c : {Case{"close button", false}, Case{"overlay", true}}) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        bool hiddenWhenRun = false;
        modal->TransitionToModalMenu<CommonMessageMenu>(
            CommonMessageMenu::MakeMenuFormat(MenuSize::S, "title", "<color=#ff0000>red</color>", [&] {
                ++runs;
                // Looks the dialog up when the action runs, because no pointer to it is at hand
                // while the format is being built.
                hiddenWhenRun = !modal->GetModalMenu<CommonMessageMenu>()->IsActive();
            }));
        Settle();
        CommonMessageMenu* dialog = modal->GetModalMenu<CommonMessageMenu>();
        // The markup stays in the text as passed in; it is neither escaped nor stripped.
        EXPECT_EQ(dialog->MessageText()->text(), "<color=#ff0000>red</color>");
        EXPECT_EQ(dialog->MessageText()->alignment(), engine::TextAnchor::UpperLeft);
        // The size gives the frame's vertical offsets: GetTop() is the upper edge's offset and
        // GetBottom() the lower one's.
        EXPECT_EQ(dialog->Frame()->offsetMax().y, MenuSize::S.GetTop());
        EXPECT_EQ(dialog->Frame()->offsetMin().y, MenuSize::S.GetBottom());
        if (c.overlay)
            ClickAt({20, 20});
        else
            Click(dialog->CloseButton());
        EXPECT_EQ(runs, 0); // not before the hide has finished
        Settle();
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(hiddenWhenRun);
        // Reopened with no action, a second close runs nothing.
        modal->TransitionToModalMenu<CommonMessageMenu>(CommonMessageMenu::MakeMenuFormat(MenuSize::S, "t", "m"));
        Settle();
        Click(dialog->CloseButton());
        Settle();
        // Still 1 after the second close: the new format replaced the old action, which had been
        // spent already.
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(Dialogs, HidingEitherOfTwoMessageDialogsRunsBothActions) {
    int stackRuns = 0, modalRuns = 0;
    // The same class is opened on both layers, which gives two instances, each with its own
    // action.
    menus->TransitionToMenu<CommonMessageMenu>(
        CommonMessageMenu::MakeMenuFormat(MenuSize::M, "stack", "m", [&] { ++stackRuns; }));
    Settle();
    modal->TransitionToModalMenu<CommonMessageMenu>(
        CommonMessageMenu::MakeMenuFormat(MenuSize::M, "modal", "m", [&] { ++modalRuns; }));
    Settle();
    Click(modal->GetModalMenu<CommonMessageMenu>()->CloseButton());
    Settle();
    // Only the modal dialog was closed, yet the stack dialog's action ran too. An action on an
    // open message dialog can therefore run when another one hides.
    EXPECT_EQ(stackRuns, 1);
    EXPECT_EQ(modalRuns, 1);
    // The stack dialog is still open, its action spent.
    EXPECT_TRUE(menus->GetMenu<CommonMessageMenu>()->IsActive());
}

TEST_F(Dialogs, AnOkDialogWithoutCloseActionClosesOnlyByOkAndPopsTheStack) {
    Open<PlainMenu>();
    Lines order;
    // The empty first callback is the close action. Leaving it out hides the close button and
    // makes the overlay ignore taps, so OK is the way out.
    menus->TransitionToMenu<CommonButtonMessageMenu>(CommonButtonMessageMenu::MakeButtonMenuFormat(
        MenuSize::M, "t", "m", {}, [&] { order.push_back("ok"); }, TextAnchor::MiddleCenter));
    Settle();
    auto* dialog = menus->GetMenu<CommonButtonMessageMenu>();
    EXPECT_FALSE(dialog->CloseButton()->gameObject()->activeSelf());
    ClickAt({20, 20}); // the overlay takes no tap
    Settle();
    EXPECT_TRUE(dialog->IsActive());
    // PlainMenu and the dialog: the tap on the overlay popped nothing.
    EXPECT_EQ(menus->StackedMenus().size(), 2u);
    Click(dialog->OkButton());
    Settle();
    EXPECT_EQ(order, (Lines{"ok"}));
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(menus->StackedMenus().size(), 1u);
    // Looks at the last sound alone, so earlier ones do not matter here.
    EXPECT_EQ(sound->played.back(), SE::No_12_Ok);
}

TEST_F(Dialogs, AnOkDialogWithACloseActionShowsItsCloseButton) {
    int closes = 0;
    // The mirror case: a close action but an empty OK action.
    menus->TransitionToMenu<CommonButtonMessageMenu>(
        CommonButtonMessageMenu::MakeButtonMenuFormat(MenuSize::M, "t", "m", [&] { ++closes; }, {}));
    Settle();
    auto* dialog = menus->GetMenu<CommonButtonMessageMenu>();
    ASSERT_TRUE(dialog->CloseButton()->gameObject()->activeSelf());
    Click(dialog->CloseButton());
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(sound->played.back(), SE::No_14_ModalClose);
}

// The ban message: OK runs its action and pops the stack, the dialog stays in the modal slot.
TEST_F(Dialogs, AnOkDialogOnTheModalLayerStaysInItsSlotAfterOk) {
    // Gives the stack a screen to lose, so that the pop caused by OK can be seen.
    PlainMenu* below = Open<PlainMenu>();
    int oks = 0;
    modal->TransitionToModalMenu<CommonButtonMessageMenu>(
        CommonButtonMessageMenu::MakeButtonMenuFormat(MenuSize::M, "ban", "m", {}, [&] { ++oks; }));
    Settle();
    auto* dialog = modal->GetModalMenu<CommonButtonMessageMenu>();
    Click(dialog->OkButton());
    Settle();
    EXPECT_EQ(oks, 1);
    // The dialog still fills the modal slot after OK, so a caller that wants it gone has to close
    // it in another way.
    EXPECT_EQ(modal->CurrentModalMenu(), dialog);
    EXPECT_TRUE(dialog->IsActive());
    // The pop reached the stack and hid its one screen, although the dialog pressed was on the
    // other layer.
    EXPECT_FALSE(below->IsActive());
}

TEST_F(Dialogs, AnOkActionThatOpensAScreenLeavesTheDialogUnderIt) {
    // The OK action starts a transition of its own from within the click.
    menus->TransitionToMenu<CommonButtonMessageMenu>(CommonButtonMessageMenu::MakeButtonMenuFormat(
        MenuSize::M, "t", "m", {}, [&] { menus->TransitionToMenu<PlainMenu>(std::string("next")); }));
    Settle();
    auto* dialog = menus->GetMenu<CommonButtonMessageMenu>();
    Click(dialog->OkButton());
    Settle();
    // The stack is listed from the bottom up: the dialog keeps its place at index 0 and the screen
    // opened by its action lies above it.
    EXPECT_EQ(menus->StackedMenus(), (std::vector<AppPlayerView::Menu*>{dialog, menus->GetMenu<PlainMenu>()}));
}

TEST_F(Dialogs, TheConfirmationsButtonsRunTheirActionsWithTheirSounds) {
    // The sounds are compared as a whole list, so an extra sound fails a case as much as a missing
    // one. In the cancel row playOkSe is true, yet just the cancel sound is expected.
    struct Case {
        const char* name;
        bool pressOk;
        bool playOkSe;
        Lines actions;
        std::vector<SE> sounds;
    };
    const Case cases[] = {
        {"OK with its sound", true, true, {"ok"}, {SE::No_12_Ok}},
        {"OK without a sound", true, false, {"ok"}, {}},
        {"cancel", false, true, {"cancel"}, {SE::No_13_Cancel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines actions;
        // The recorder lives as long as the test, so sounds of the previous round have to go
        // first.
        sound->played.clear();
        // The callbacks hold the round's local list by reference, so the dialog has to be finished
        // within the same round.
        modal->TransitionToModalMenu<ConfirmMenu>(ConfirmMenu::MakeMenuFormat(
            MenuSize::Minimum, "t", "m", [&] { actions.push_back("ok"); }, [&] { actions.push_back("cancel"); },
            ConfirmMenu::DEFAULT_YES_BUTTON_TEXT, ConfirmMenu::DEFAULT_NO_BUTTON_TEXT, TextAnchor::UpperLeft,
            c.playOkSe));
        Settle();
        ConfirmMenu* dialog = modal->GetModalMenu<ConfirmMenu>();
        Click(c.pressOk ? dialog->OkayButton() : dialog->CancelButton());
        // The action runs in the click, while the hide has only begun.
        EXPECT_EQ(actions, c.actions);
        // The slot is free at once, before the dialog has finished hiding; CurrentModalMenu() does
        // not tell whether a dialog can still be seen.
        EXPECT_EQ(modal->CurrentModalMenu(), nullptr);
        Settle();
        EXPECT_EQ(sound->played, c.sounds);
        EXPECT_FALSE(dialog->IsActive());
    }
}

TEST_F(Dialogs, TheConfirmationsDefaultsAreHaiIieAndUpperLeft) {
    // Passes just the five leading arguments, so the button texts, the alignment and the sound
    // flag come from the defaults.
    const ConfirmMenu::MenuFormat f = ConfirmMenu::MakeMenuFormat(MenuSize::L, "t", "m", {}, {});
    EXPECT_EQ(f.yesText, "はい");
    EXPECT_EQ(f.noText, "いいえ");
    EXPECT_EQ(f.msgTextAnchor, TextAnchor::UpperLeft);
    EXPECT_TRUE(f.isPlayOkSe);
    modal->TransitionToModalMenu<ConfirmMenu>(f);
    Settle();
    ConfirmMenu* dialog = modal->GetModalMenu<ConfirmMenu>();
    EXPECT_EQ(dialog->OkayButtonText()->text(), "はい");
    EXPECT_EQ(dialog->CancelButtonText()->text(), "いいえ");
    // Null actions are skipped.
    Click(dialog->CancelButton());
    Settle();
    EXPECT_FALSE(modal->IsPause());
    // Sizes compare by value, so these lines pin the numbers behind two of the named sizes.
    EXPECT_EQ(MenuSize::Minimum, MenuSize(-434, 400));
    EXPECT_EQ(MenuSize::L, MenuSize(-108, 120));
}

TEST_F(Dialogs, ClosingTheMaintenanceNoticeFailsTheQueueWith100503AndGoesToTheTitle) {
    auto apiBus = std::make_shared<Api::EventBus>();
    // The bus is bound before the dialog opens, so the error raised by its button has somewhere to
    // go.
    Api::Binder::SetEventBus(apiBus);
    std::vector<int32_t> ended;
    apiBus->OnErrorEndConnect().Subscribe([&](int32_t code) { ended.push_back(code); });
    modal->TransitionToModalMenu<MaintenanceMenu>(std::string("12:00まで"));
    Settle();
    MaintenanceMenu* dialog = modal->GetModalMenu<MaintenanceMenu>();
    EXPECT_EQ(dialog->DateText()->text(), "12:00まで");
    ClickAt({20, 20}); // beside it: nothing
    EXPECT_TRUE(ended.empty());
    Click(dialog->ConfirmButton());
    Settle();
    // Exactly one error with this code, even though the dialog was clicked beside as well as on
    // its button.
    EXPECT_EQ(ended, (std::vector<int32_t>{100503}));
    EXPECT_EQ(scenes->requests, (std::vector<App::Scene>{App::Scene::Title}));
    EXPECT_FALSE(modal->IsPause());
    // The fixture's destructor clears the menu and app binders but not this one. A bus left bound
    // here would keep a callback that refers to the local list.
    Api::Binder::ClearAll();
}

TEST_F(Dialogs, LowerLayersOpenTheOkDialogByItsInterface) {
    // Goes through the Binder's interface pointer, as code without access to the concrete menu
    // classes would.
    AppPlayerView::IMenuSystem* stack = AppPlayerView::Binder::MenuSystem();
    AppPlayerView::Menu* opened = stack->TransitionToMenu<AppPlayerView::ICommonButtonMessageMenu>(
        AppPlayerView::ICommonButtonMessageMenu::MakeButtonMenuFormat(MenuSize::S, "t", "m"));
    // Asking for the interface type created the concrete dialog behind it.
    ASSERT_NE(dynamic_cast<CommonButtonMessageMenu*>(opened), nullptr);
    Settle();
    EXPECT_TRUE(stack->IsActive<AppPlayerView::ICommonButtonMessageMenu>());
    // A lookup by the interface's type finds the same instance, so callers need not know the class
    // that was created.
    EXPECT_EQ(stack->GetMenu(typeid(AppPlayerView::ICommonButtonMessageMenu)), opened);
}

} // namespace

/*
 * Opens the modal dialogs one after another over a plain backdrop screen and checks the drawn
 * pixels. The fixture registers templates, creates the two menu systems, publishes them through
 * the Binder and moves to the backdrop. A table then drives a single loop: open a dialog, let
 * frames pass, take a picture, probe the frame, the darkened backdrop and the message, and close
 * it again. Each round relies on the one before having closed its dialog, and the last check
 * relies on all of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Templates.h"
#include "support/UiFixture.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/menus/MenuClassRegistry.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/MenuTemplateKit.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/menus/dialogs/CommonButtonMessageMenu.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/menus/dialogs/ConfirmMenu.h"
#include "ui/menus/dialogs/DialogTemplates.h"
#include "ui/menus/dialogs/MaintenanceMenu.h"
#include "window/GameWindow.h"
#include "window/Screenshots.h"

namespace {

using namespace AppPlayerView;
using window::Rgba;
using window_test::Rgb;

// One flat colour, so the shade expected under the overlay can be computed for any uncovered
// pixel.
constexpr engine::Color kScreenColour{0.2f, 0.6f, 0.9f, 1};
constexpr engine::Color kFrameColour{0.96f, 0.93f, 0.86f, 1};

// A full-screen stack screen in one colour, for the dialogs to cover.
class BackdropMenu final : public Menu {
public:
    static constexpr std::string_view TemplateName() { return "BackdropMenu"; }
};

struct DialogShots : ::testing::Test, UiFixture {
    std::unique_ptr<window::GameWindow> w = window::GameWindow::Create({.offscreen = true});
    MenuSystem* menus = nullptr;
    ModalMenuSystem* modal = nullptr;

    void SetUp() override {
        ASSERT_TRUE(w);
        w->Attach(engine);
        // Hides the fixture's own canvas, which this test does not use, and leaves the picture to
        // the menus.
        canvas->gameObject()->SetActive(false);
        MenuSystem::RegisterTemplates();
        DialogTemplates::RegisterAll();
        MenuClassRegistry::Register<BackdropMenu>();
        // The builder runs when the menu is opened, so it has to be registered before the
        // transition at the end of this set-up.
        engine::Templates::Register(MenuClassRegistry::PathOf<BackdropMenu>(), [](engine::Transform* parent) {
            engine::GameObject* root = MenuTemplateKit::ScreenRoot("BackdropMenu", parent);
            MenuTemplateKit::Fill(MenuTemplateKit::Stretched("Background", root), kScreenColour);
            root->AddComponent<BackdropMenu>();
            return MenuTemplateKit::Finish(root);
        });
        // Set before the menu systems are created, so that the bus is already there for them.
        Binder::SetEventBus(std::make_shared<EventBus>());
        menus = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
        modal = engine::GameObject::Create("ModalMenuSystem")->AddComponent<ModalMenuSystem>();
        Binder::SetMenuSystem(menus);
        Binder::SetModalMenuSystem(modal);
        // The empty any means that the screen is opened without an argument.
        menus->TransitionToMenu<BackdropMenu>(std::any());
        // Gives the transition a few frames, so the backdrop stands before a dialog opens over it.
        Frame(5);
    }
    // The Binder is global; clearing it keeps the next test from meeting this one's menu systems
    // and bus.
    void TearDown() override { Binder::ClearAll(); }

    window::PixelRect Box(const engine::RectTransform* r) {
        // A dialog's rect is right only after layout. The result is flipped to rows counted from
        // the top of the 1334-high screen.
        ui().RunPass();
        const engine::Rect s = r->screenRect();
        return {static_cast<int>(s.x), static_cast<int>(1334 - s.y - s.height), static_cast<int>(s.width),
                static_cast<int>(s.height)};
    }
};

TEST_F(DialogShots, EachDialogDrawsOverTheScreenBelowIt) {
    // The frame and the message are functions and not pointers, because the dialog they look into
    // exists only after the open step has run.
    struct Case {
        const char* name;
        std::function<void(ModalMenuSystem&)> open;
        std::function<engine::RectTransform*(ModalMenuSystem&)> frame;
        std::function<engine::Text*(ModalMenuSystem&)> message;
    };
    const Case cases[] = {
        {"message",
         [](ModalMenuSystem& m) {
             m.TransitionToModalMenu<CommonMessageMenu>(CommonMessageMenu::MakeMenuFormat(
                 MenuSize::Minimum, "エラー", "通信に失敗しました", {}, TextAnchor::MiddleCenter));
         },
         [](ModalMenuSystem& m) { return m.GetModalMenu<CommonMessageMenu>()->Frame(); },
         [](ModalMenuSystem& m) { return m.GetModalMenu<CommonMessageMenu>()->MessageText(); }},
        {"ok message",
         [](ModalMenuSystem& m) {
             m.TransitionToModalMenu<CommonButtonMessageMenu>(CommonButtonMessageMenu::MakeButtonMenuFormat(
                 MenuSize::M, "お知らせ", "アカウントが停止されています", {}, [] {}, TextAnchor::MiddleCenter));
         },
         [](ModalMenuSystem& m) { return m.GetModalMenu<CommonButtonMessageMenu>()->Frame(); },
         [](ModalMenuSystem& m) { return m.GetModalMenu<CommonButtonMessageMenu>()->MessageText(); }},
        {"confirm",
         [](ModalMenuSystem& m) {
             m.TransitionToModalMenu<ConfirmMenu>(ConfirmMenu::MakeMenuFormat(
                 MenuSize::Minimum, "通信エラー", "再接続しますか?", {}, {}, ConfirmMenu::DEFAULT_YES_BUTTON_TEXT,
                 ConfirmMenu::DEFAULT_NO_BUTTON_TEXT, TextAnchor::MiddleCenter));
         },
         [](ModalMenuSystem& m) { return m.GetModalMenu<ConfirmMenu>()->Frame(); },
         [](ModalMenuSystem& m) { return m.GetModalMenu<ConfirmMenu>()->MessageText(); }},
        {"maintenance",
         [](ModalMenuSystem& m) {
             // This dialog takes just the text as its argument, where the others take a format
             // object.
             m.TransitionToModalMenu<MaintenanceMenu>(std::string("12:00までメンテナンス中です"));
         },
         [](ModalMenuSystem& m) {
             // The frame is reached here through the date text, as the rect that directly holds
             // it.
             return m.GetModalMenu<MaintenanceMenu>()
                 ->DateText()
                 ->gameObject()
                 ->GetComponent<engine::RectTransform>()
                 ->parentRect();
         },
         [](ModalMenuSystem& m) { return m.GetModalMenu<MaintenanceMenu>()->DateText(); }},
    };
    for (const Case& c : cases) {
        // Adds the dialog's name to a failure inside the loop, which would otherwise not tell
        // which round it came from.
        SCOPED_TRACE(c.name);
        c.open(*modal);
        // The dialog gets ten frames to open, so that the picture shows it in its final place and
        // the overlay at full strength.
        Frame(10);
        window::Snapshot shot = w->Read();
        window_test::Keep(shot, std::string("dialog_") + c.name);
        const window::PixelRect frame = Box(c.frame(*modal));
        // The probes below would mean nothing on a frame that was not laid out. Being fatal, this
        // ends the whole test, the later dialogs included.
        ASSERT_GT(frame.w, 100);
        // The frame's own colour near its lower corner, clear of the buttons.
        EXPECT_TRUE(
            shot.At(frame.x + 6, frame.y + frame.h - 6).Near(Rgb(kFrameColour.r, kFrameColour.g, kFrameColour.b), 4));
        // The screen below shows darkened by the overlay, beside the frame.
        const Rgba shaded = shot.At(10, 10);
        // The overlay lets 40 percent through: the backdrop's 0.2, 0.6 and 0.9 become 0.08, 0.24
        // and 0.36, or about 20, 61 and 92.
        const Rgba expected = Rgb(kScreenColour.r * 0.4f, kScreenColour.g * 0.4f, kScreenColour.b * 0.4f);
        // The channels are bytes, which a stream would print as characters; hence the int casts.
        EXPECT_TRUE(shaded.Near(expected, 6)) << int(shaded.r) << "," << int(shaded.g) << "," << int(shaded.b);
        // The message is drawn: pixels other than the frame's inside its box.
        const window::PixelRect text = Box(c.message(*modal)->rectTransform());
        // The tolerance of 60 passes over slight shades of the frame, so the 50 pixels must come
        // from the letters.
        EXPECT_GT(shot.CountDiffering(text, Rgb(kFrameColour.r, kFrameColour.g, kFrameColour.b), 60), 50);
        // Closes the dialog and waits, so that the next one opens over the bare backdrop and is
        // not darkened twice.
        modal->ReturnToPreviousModalMenu();
        Frame(10);
    }
    // With every dialog closed the screen shows undarkened.
    EXPECT_TRUE(w->Read().At(10, 10).Near(Rgb(kScreenColour.r, kScreenColour.g, kScreenColour.b), 4));
}

} // namespace

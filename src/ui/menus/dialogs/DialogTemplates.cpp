/*
 * Builds the widget trees of the four common dialogs in code and registers them. Body makes the
 * part they share. Each builder then adds its own buttons, attaches its menu component, wires the
 * widgets into it and passes the root to Kit::Finish as the last step. RegisterAll pairs each
 * builder with the path of its menu class, and registers the classes and the interfaces they can
 * be opened by.
 */
#include "ui/menus/dialogs/DialogTemplates.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/ICommonButtonMessageMenu.h"
#include "ui/ICommonMessageMenu.h"
#include "ui/menus/MenuClassRegistry.h"
#include "ui/menus/MenuTemplateKit.h"
#include "ui/menus/dialogs/CommonButtonMessageMenu.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/menus/dialogs/ConfirmMenu.h"
#include "ui/menus/dialogs/MaintenanceMenu.h"

namespace AppPlayerView {

namespace {

using Kit = MenuTemplateKit;

// Black at an alpha of 0.6, so the screen behind the dialog stays visible. The other colours are
// opaque.
constexpr engine::Color kShade{0, 0, 0, 0.6f};
constexpr engine::Color kFrame{0.96f, 0.93f, 0.86f, 1};
constexpr engine::Color kPositive{0.85f, 0.45f, 0.1f, 1};
constexpr engine::Color kNegative{0.35f, 0.38f, 0.45f, 1};
constexpr engine::Color kTitleBand{0.45f, 0.2f, 0.12f, 1};

// What Body hands back to the builders for wiring. The overlay is null when the dialog was built
// without an overlay button.
struct DialogParts {
    engine::GameObject* root;
    engine::Button* overlay;
    engine::RectTransform* frame;
    engine::Text* title;
    engine::Text* message;
};

// The overlay behind everything, the "Content" that the pop-in scales, and in it the frame
// (stretched over the full height, so that the size presets set its edges) with a title band
// and the message.
DialogParts Body(const char* name, engine::Transform* parent, bool overlayButton) {
    DialogParts parts{};
    parts.root = Kit::ScreenRoot(name, parent);
    engine::RectTransform* shade = Kit::Stretched("Overlay", parts.root);
    Kit::Fill(shade, kShade);
    // The shade is drawn in both cases; only the button on it is optional.
    parts.overlay = overlayButton ? shade->gameObject()->AddComponent<engine::Button>() : nullptr;
    engine::RectTransform* content = Kit::Stretched("Content", parts.root);
    // The insets are 40 at the sides, 400 from below and 434 from above: in a parent 1280 high the
    // frame runs from 400 to 846, which makes it 446 high. ApplyMenuSize replaces the vertical
    // pair when a dialog with a size preset opens. The maintenance notice has no preset and keeps
    // these values.
    parts.frame = Kit::Stretched("Frame", content->gameObject(), {40, 400}, {-40, -434});
    Kit::Fill(parts.frame, kFrame);
    engine::RectTransform* band = Kit::Placed("TitleBand", parts.frame->gameObject(), {0.5f, 1}, {0, -50}, {600, 80});
    // From here the band stretches along the upper edge of the frame instead of hanging at its
    // centre.
    band->SetAnchorMin({0, 1});
    band->SetAnchorMax({1, 1});
    // Between stretched anchors the width counts relative to the parent, so -40 makes the band 40
    // narrower than the frame: 960 in a frame of 1000. The 600 given above would make it wider
    // than the frame.
    band->SetSizeDelta({-40, 80});
    Kit::Fill(band, kTitleBand);
    parts.title = Kit::Label(Kit::Stretched("Title", band->gameObject()), "", 36, {1, 1, 1, 1});
    // The lower inset of 130 keeps the text clear of the button row: a button 90 high, centred at
    // 70, reaches up to 115.
    parts.message = Kit::Label(Kit::Stretched("Message", parts.frame->gameObject(), {40, 130}, {-40, -110}), "", 28);
    return parts;
}

engine::GameObject* MessageDialog(engine::Transform* parent) {
    DialogParts parts = Body("CommonMessageMenu", parent, true);
    engine::Button* close = Kit::LabelledButton("CloseButton", parts.frame->gameObject(), {0.5f, 0}, {0, 70}, {260, 90},
                                                "閉じる", kNegative);
    auto* menu = parts.root->AddComponent<CommonMessageMenu>();
    menu->SetParts(parts.title, parts.message, parts.frame);
    // The parent of the frame is the "Content" object, which Body does not return separately. The
    // whole content has to be the root here, not the frame alone.
    menu->SetContentRoot(parts.frame->parentRect());
    menu->SetCloseButton(close);
    menu->SetOverlayButton(parts.overlay);
    return Kit::Finish(parts.root);
}

engine::GameObject* ButtonMessageDialog(engine::Transform* parent) {
    DialogParts parts = Body("CommonButtonMessageMenu", parent, true);
    engine::Button* ok =
        Kit::LabelledButton("OkButton", parts.frame->gameObject(), {0.5f, 0}, {0, 70}, {260, 90}, "OK", kPositive);
    // OK takes the lower centre, where the plain message dialog has its close button, so close
    // goes to the upper right corner. The menu hides it on openings that bring no close action.
    engine::Button* close =
        Kit::LabelledButton("CloseButton", parts.frame->gameObject(), {1, 1}, {-50, -50}, {70, 70}, "×", kNegative);
    auto* menu = parts.root->AddComponent<CommonButtonMessageMenu>();
    menu->SetParts(parts.title, parts.message, parts.frame);
    menu->SetContentRoot(parts.frame->parentRect());
    menu->SetOkButton(ok);
    menu->SetCloseButton(close);
    menu->SetOverlayButton(parts.overlay);
    return Kit::Finish(parts.root);
}

// No overlay button: a tap beside a question must not answer it.
engine::GameObject* Confirmation(engine::Transform* parent) {
    DialogParts parts = Body("ConfirmMenu", parent, false);
    // LabelledButton hands the labels back through its last argument. The menu needs them because
    // each opening sets their texts anew.
    engine::Text* yesLabel = nullptr;
    engine::Text* noLabel = nullptr;
    // The two buttons are centred 150 to either side of the middle. At a width of 260 each, the
    // inner edges lie at 20 and -20, which leaves a gap of 40.
    engine::Button* okay = Kit::LabelledButton("OkayButton", parts.frame->gameObject(), {0.5f, 0}, {150, 70}, {260, 90},
                                               ConfirmMenu::DEFAULT_YES_BUTTON_TEXT, kPositive, &yesLabel);
    engine::Button* cancel = Kit::LabelledButton("CancelButton", parts.frame->gameObject(), {0.5f, 0}, {-150, 70},
                                                 {260, 90}, ConfirmMenu::DEFAULT_NO_BUTTON_TEXT, kNegative, &noLabel);
    auto* menu = parts.root->AddComponent<ConfirmMenu>();
    menu->SetParts(parts.frame, parts.title, parts.message, okay, yesLabel, cancel, noLabel);
    menu->SetContentRoot(parts.frame->parentRect());
    return Kit::Finish(parts.root);
}

// Only its confirm button closes it, since closing is what fails the queue and goes to the title.
engine::GameObject* Maintenance(engine::Transform* parent) {
    DialogParts parts = Body("MaintenanceMenu", parent, false);
    // The title is set once here, since MaintenanceMenu is given only the message label and the
    // button and cannot change it later.
    parts.title->SetText("メンテナンス中");
    engine::Button* confirm =
        Kit::LabelledButton("ConfirmButton", parts.frame->gameObject(), {0.5f, 0}, {0, 70}, {260, 90}, "OK", kPositive);
    auto* menu = parts.root->AddComponent<MaintenanceMenu>();
    // The message label becomes the text that the menu fills from its string parameter.
    menu->SetParts(parts.message, confirm);
    menu->SetContentRoot(parts.frame->parentRect());
    return Kit::Finish(parts.root);
}

} // namespace

void DialogTemplates::RegisterAll() {
    engine::Templates::Register(MenuClassRegistry::PathOf<CommonMessageMenu>(), MessageDialog);
    engine::Templates::Register(MenuClassRegistry::PathOf<CommonButtonMessageMenu>(), ButtonMessageDialog);
    engine::Templates::Register(MenuClassRegistry::PathOf<ConfirmMenu>(), Confirmation);
    engine::Templates::Register(MenuClassRegistry::PathOf<MaintenanceMenu>(), Maintenance);
    MenuClassRegistry::Register<CommonMessageMenu>();
    MenuClassRegistry::Register<CommonButtonMessageMenu>();
    MenuClassRegistry::Register<ConfirmMenu>();
    MenuClassRegistry::Register<MaintenanceMenu>();
    // Code that knows only the interface can open the two message dialogs through these aliases.
    // The confirmation and the maintenance notice get none here and go by their own class.
    MenuClassRegistry::RegisterAlias<ICommonMessageMenu, CommonMessageMenu>();
    MenuClassRegistry::RegisterAlias<ICommonButtonMessageMenu, CommonButtonMessageMenu>();
}

} // namespace AppPlayerView

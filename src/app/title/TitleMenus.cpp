/*
 * Implements the terms screen and registers the templates that build both title screens. A
 * template creates the object tree, adds the menu component and hands it its parts through Wire or
 * SetCloseButton. For the terms screen, the caller gives the two actions to Init and a MenuFormat
 * as the transition parameter; OnPreShowRoutine lays the page out from it, and a button tap goes
 * through Answer, which closes the screen and runs the chosen action. Answer uses up both actions,
 * so Init has to be called again before another showing.
 */
#include "app/title/TitleMenus.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/input/ButtonUtility.h"
#include "ui/menus/MenuClassRegistry.h"
#include "ui/menus/MenuTemplateKit.h"

namespace AppPlayerView {

TitleAgreementMenu::MenuFormat TitleAgreementMenu::MakeMenuFormat(MenuSize iMenuSize, std::string iTitle,
                                                                  std::string iPage, std::string iSuffix,
                                                                  std::string iQuery, Margins iMargins) {
    MenuFormat f;
    f.menuSize = iMenuSize;
    f.title = std::move(iTitle);
    f.page = std::move(iPage);
    f.suffix = std::move(iSuffix);
    f.query = std::move(iQuery);
    f.margins = iMargins;
    return f;
}

void TitleAgreementMenu::Init(std::function<void()> agreeAction, std::function<void()> refuseAction) {
    m_agreeAction = std::move(agreeAction);
    m_refuseAction = std::move(refuseAction);
}

void TitleAgreementMenu::Wire(engine::RectTransform* frame, engine::Text* title, engine::Text* page,
                              engine::Button* agree, engine::Button* refuse) {
    m_frame = frame;
    m_titleText = title;
    m_pageText = page;
    m_agreeButton = agree;
    m_refuseButton = refuse;
}

// Reads both button references once, so Wire must have set them by the time this runs.
void TitleAgreementMenu::OnAwake() {
    ButtonUtility::ApplyPositiveAttribute(
        m_agreeButton.Get(), [this] { Answer(true); }, this);
    ButtonUtility::ApplyNegativeAttribute(
        m_refuseButton.Get(), [this] { Answer(false); }, this);
}

engine::Routine TitleAgreementMenu::OnPreShowRoutine(std::any parameter) {
    const MenuFormat* format = ParameterAs<MenuFormat>(parameter);
    if (TransitionFailed()) co_return;
    // The format is copied here because the parameter it points into is moved to the base routine
    // below. With no format given and no failed transition, the defaults apply: size L and empty
    // texts.
    m_format = format ? *format : MenuFormat{};
    if (engine::Text* t = m_titleText.Get()) t->SetText(m_format.title);
    // The three parts are joined with nothing between them, so a suffix or query must bring its
    // own separator: "Webview/a", "/b" and "?c=1" give "Webview/a/b?c=1".
    if (engine::Text* p = m_pageText.Get()) p->SetText(m_format.page + m_format.suffix + m_format.query);
    if (engine::RectTransform* frame = m_frame.Get()) {
        // Offsets count from the frame's anchors, so positive margins shrink it: left and bottom
        // are added to the lower corner, right and top taken from the upper one. With GetBottom()
        // at 100 and a bottom margin of 20 the lower edge lies at 120; a right margin of 10 gives
        // -10.
        frame->SetOffsetMin({m_format.margins.left, m_format.menuSize.GetBottom() + m_format.margins.bottom});
        frame->SetOffsetMax({-m_format.margins.right, m_format.menuSize.GetTop() - m_format.margins.top});
    }
    co_await Menu::OnPreShowRoutine(std::move(parameter));
}

void TitleAgreementMenu::Answer(bool agreed) {
    // One answer per showing: a second tap while the screen closes does nothing.
    std::function<void()> action = agreed ? std::move(m_agreeAction) : std::move(m_refuseAction);
    // A moved-from std::function has an unspecified value, so both are cleared by hand. This also
    // drops the action that was not chosen.
    m_agreeAction = nullptr;
    m_refuseAction = nullptr;
    if (!action) return;
    // Closing comes first, so the action starts with this screen already told to close. It is held
    // in a local and no longer depends on the menu's fields.
    CloseMenu();
    action();
}

void RegisterTitleMenuTemplates() {
    const std::string agreementPath = MenuClassRegistry::PathOf<TitleAgreementMenu>();
    // Each screen is checked under its own path, so one that is already registered does not keep
    // the other from being added.
    if (!engine::Templates::Has(agreementPath)) {
        MenuClassRegistry::Register<TitleAgreementMenu>();
        engine::Templates::Register(agreementPath, [](engine::Transform* parent) {
            engine::GameObject* root = MenuTemplateKit::ScreenRoot("TitleAgreementMenu", parent);
            MenuTemplateKit::Fill(MenuTemplateKit::Stretched("Background", root), {0, 0, 0, 0.6f});
            engine::RectTransform* frame = MenuTemplateKit::Stretched("Frame", root);
            MenuTemplateKit::Fill(frame, {0.96f, 0.94f, 0.9f, 1});
            engine::Text* title = MenuTemplateKit::Label(
                MenuTemplateKit::Placed("Title", frame->gameObject(), {0.5f, 1}, {0, -60}, {600, 80}), "", 36);
            // The insets keep 200 units free at the foot for the buttons and 120 at the top for
            // the title.
            engine::Text* page = MenuTemplateKit::Label(
                MenuTemplateKit::Stretched("Page", frame->gameObject(), {40, 200}, {-40, -120}), "", 24);
            engine::Button* agree =
                MenuTemplateKit::LabelledButton("AgreeButton", frame->gameObject(), {0.5f, 0}, {150, 90}, {260, 100},
                                                TitleAgreementMenu::AGREE_TEXT, {0.2f, 0.5f, 0.8f, 1});
            // The button positions are 300 apart and each is 260 wide, which leaves a gap of 40
            // between them.
            engine::Button* refuse =
                MenuTemplateKit::LabelledButton("RefuseButton", frame->gameObject(), {0.5f, 0}, {-150, 90}, {260, 100},
                                                TitleAgreementMenu::REFUSE_TEXT, {0.45f, 0.45f, 0.5f, 1});
            root->AddComponent<TitleAgreementMenu>()->Wire(frame, title, page, agree, refuse);
            return MenuTemplateKit::Finish(root);
        });
    }
    const std::string optionPath = MenuClassRegistry::PathOf<TitleOptionMenu>();
    if (!engine::Templates::Has(optionPath)) {
        MenuClassRegistry::Register<TitleOptionMenu>();
        engine::Templates::Register(optionPath, [](engine::Transform* parent) {
            engine::GameObject* root = MenuTemplateKit::ScreenRoot("TitleOptionMenu", parent);
            MenuTemplateKit::Fill(MenuTemplateKit::Stretched("Background", root), {0, 0, 0, 0.6f});
            engine::RectTransform* frame = MenuTemplateKit::Stretched("Frame", root, {60, 400}, {-60, -400});
            MenuTemplateKit::Fill(frame, {0.96f, 0.94f, 0.9f, 1});
            engine::Button* close = MenuTemplateKit::LabelledButton(
                "CloseButton", frame->gameObject(), {0.5f, 0}, {0, 90}, {260, 100}, "閉じる", {0.45f, 0.45f, 0.5f, 1});
            root->AddComponent<TitleOptionMenu>()->SetCloseButton(close);
            return MenuTemplateKit::Finish(root);
        });
    }
}

} // namespace AppPlayerView

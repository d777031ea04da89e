/*
 * Asks a yes/no question and passes the answer on. Opening copies both actions, the texts and the
 * sound flag from the format. Each of the two buttons moves its action into the argument of
 * Confirmed, so clearing the members there cannot lose it, and a second press before the dialog is
 * gone finds nothing to run.
 */
#include "ui/menus/dialogs/ConfirmMenu.h"

#include "app/config/ConfigUi.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/input/ButtonUtility.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"

namespace AppPlayerView {

void ConfirmMenu::SetParts(engine::RectTransform* frame, engine::Text* title, engine::Text* message,
                           engine::Button* okay, engine::Text* okayText, engine::Button* cancel,
                           engine::Text* cancelText) {
    m_menuRT = frame;
    m_titleText = title;
    m_msgText = message;
    m_okayButton = okay;
    m_okayButtonText = okayText;
    m_cancelButton = cancel;
    m_cancelButtonText = cancelText;
}

void ConfirmMenu::OnAwake() {
    // OK plays its sound itself, when the format asks for it.
    if (engine::Button* okay = m_okayButton.Get()) okay->onClick().AddListener([this] { OnTouchOkayButton(); }, this);
    ButtonUtility::ApplyNegativeButton(
        m_cancelButton.Get(), [this] { Close(); }, this);
}

engine::Routine ConfirmMenu::OnPreShowRoutine(std::any parameter) {
    const MenuFormat* format = ParameterAs<MenuFormat>(parameter);
    if (!format) {
        // Reports a failure only if none is recorded yet. Nothing of the dialog has been changed
        // at this point.
        if (!TransitionFailed()) FailTransition("opened without its format");
        co_return;
    }
    m_isPlayOkSe = format->isPlayOkSe;
    if (engine::Text* t = m_titleText.Get()) t->SetText(format->title);
    if (engine::Text* t = m_msgText.Get()) {
        t->SetText(format->message);
        t->SetAlignment(static_cast<engine::TextAnchor>(format->msgTextAnchor));
    }
    m_okAct = format->okAct;
    m_cancelAct = format->cancelAct;
    if (engine::Text* t = m_okayButtonText.Get()) t->SetText(format->yesText);
    if (engine::Text* t = m_cancelButtonText.Get()) t->SetText(format->noText);
    ApplyMenuSize(m_menuRT.Get(), format->menuSize);
    co_await ModalMenu::OnPreShowRoutine(std::move(parameter));
}

void ConfirmMenu::OnTouchOkayButton() {
    if (m_isPlayOkSe) ButtonUtility::PlaySe(App::ConfigUi::POSITIVE_SE);
    Confirmed(std::move(m_okAct));
}

void ConfirmMenu::Close() { Confirmed(std::move(m_cancelAct)); }

void ConfirmMenu::Confirmed(std::function<void()> action) {
    // The reset comes before the action, which may open this dialog again and set a new pair; a
    // reset afterwards would erase that pair.
    ResetAction();
    CloseMenu();
    // With an empty action the answer just closes the dialog.
    if (action) action();
}

void ConfirmMenu::ResetAction() {
    // A moved-from std::function is not guaranteed to be empty, so both are set to null
    // explicitly.
    m_okAct = nullptr;
    m_cancelAct = nullptr;
}

} // namespace AppPlayerView

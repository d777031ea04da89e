/*
 * Fills and runs the message dialog that has an extra OK button. Opening copies both actions out
 * of the format. OK and close each empty the pair before they call their own, so one opening runs
 * at most one of the two, and the hide listener of the base class finds no close action left to
 * run again.
 */
#include "ui/menus/dialogs/CommonButtonMessageMenu.h"

#include "engine/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui/Binder.h"
#include "ui/input/ButtonUtility.h"

namespace AppPlayerView {

void CommonButtonMessageMenu::OnAwake() {
    CommonMessageMenu::OnAwake();
    ButtonUtility::ApplyPositiveButton(
        m_okButton.Get(), [this] { OnClickOkButton(); }, this);
}

engine::Routine CommonButtonMessageMenu::OnPreShowRoutine(std::any parameter) {
    engine::Button* close = m_closeButton.Get();
    engine::Button* overlay = m_overlayButton.Get();
    // Both are switched on first, because an earlier opening without a close action may have left
    // them off.
    if (close) close->gameObject()->SetActive(true);
    if (overlay) overlay->SetEnabled(true);
    const Format* format = ParameterAs<Format>(parameter);
    if (!format) {
        if (!TransitionFailed()) FailTransition("opened without its format");
        co_return;
    }
    Fill(*format);
    _okAction = format->okAction;
    if (!format->closeAction) {
        if (close) close->gameObject()->SetActive(false);
        if (overlay) overlay->SetEnabled(false);
    }
    co_await ModalMenu::OnPreShowRoutine(std::move(parameter));
}

void CommonButtonMessageMenu::OnClickOkButton() {
    // Both members are emptied before the call, since ok() may open this dialog again and set new
    // actions, which a later reset would wipe.
    std::function<void()> ok = std::move(_okAction);
    _okAction = nullptr;
    m_closeAction = nullptr;
    if (ok) ok();
    if (IMenuSystem* menus = Binder::MenuSystem()) menus->ReturnToPreviousMenu();
}

void CommonButtonMessageMenu::OnClickClose() {
    std::function<void()> close = std::move(m_closeAction);
    m_closeAction = nullptr;
    _okAction = nullptr;
    if (close) close();
    if (IMenuSystem* menus = Binder::MenuSystem()) menus->ReturnToPreviousMenu();
}

void CommonButtonMessageMenu::ResetAction() {
    CommonMessageMenu::ResetAction();
    _okAction = nullptr;
}

} // namespace AppPlayerView

#pragma once
#include "ui/ICommonButtonMessageMenu.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "engine/ui/widgets/Button.h"

namespace AppPlayerView {

// The message dialog with one OK button. OK runs its action and then closes the screen in
// front of the menu stack, also when the dialog itself is on the modal layer. Without a close
// action only OK closes it: no close button, and the overlay takes no taps.
class CommonButtonMessageMenu : public CommonMessageMenu, public ICommonButtonMessageMenu {
public:
    static constexpr std::string_view TemplateName() { return "CommonButtonMessageMenu"; }
    using Format = ICommonButtonMessageMenu::CommonButtonMessageMenuFormat;

    void OnClickOkButton();
    void OnClickClose();
    void ResetAction();

    engine::Button* OkButton() const { return m_okButton.Get(); }
    void SetOkButton(engine::Button* button) { m_okButton = button; }

protected:
    void OnAwake() override;
    engine::Routine OnPreShowRoutine(std::any parameter) override;

    engine::Ref<engine::Button> m_okButton;
    std::function<void()> _okAction;
};

} // namespace AppPlayerView

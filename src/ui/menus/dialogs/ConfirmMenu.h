/*
 * Declares the confirmation dialog and the format it is opened with. A caller fills the format
 * directly or through MakeMenuFormat. When the dialog is shown, the two actions and the sound flag
 * go into members and the texts into the widgets, so the format is not needed afterwards. An
 * answer takes its action out of the members and clears both.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "ui/MenuSize.h"
#include "ui/TextAnchor.h"
#include "ui/menus/ModalMenu.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace AppPlayerView {

// The yes/no confirmation. OK and cancel start the close and then run their action; its close
// and overlay buttons, where the template has them, close without running either.
class ConfirmMenu : public ModalMenu {
public:
    static constexpr std::string_view TemplateName() { return "ConfirmMenu"; }
    // The template puts these two labels on the buttons as well, until an opening replaces them
    // with the texts of its format.
    static constexpr const char* DEFAULT_YES_BUTTON_TEXT = "はい";
    static constexpr const char* DEFAULT_NO_BUTTON_TEXT = "いいえ";

    // The defaults give a small frame, the standard labels and an OK sound, so a caller can set
    // just the title, the message and the actions. MakeMenuFormat initializes the members by
    // position, so a change of their order has to be made there too.
    struct MenuFormat {
        MenuSize menuSize = MenuSize::Minimum;
        std::string title;
        std::string message;
        std::function<void()> okAct;     // may be empty
        std::function<void()> cancelAct; // may be empty
        std::string yesText = DEFAULT_YES_BUTTON_TEXT;
        std::string noText = DEFAULT_NO_BUTTON_TEXT;
        // Cast to engine::TextAnchor when the dialog is shown, so the two enums must number their
        // values alike.
        TextAnchor msgTextAnchor = TextAnchor::UpperLeft;
        // Concerns the OK button alone; the cancel button is wired without reading it.
        bool isPlayOkSe = true;
    };

    static MenuFormat MakeMenuFormat(MenuSize iMenuSize, std::string iTitle, std::string iMessage,
                                     std::function<void()> iOkAct, std::function<void()> iCancelAct,
                                     std::string iYesText = DEFAULT_YES_BUTTON_TEXT,
                                     std::string iNoText = DEFAULT_NO_BUTTON_TEXT,
                                     TextAnchor iMsgTextAnchor = TextAnchor::UpperLeft, bool iIsPlayOkSe = true) {
        // Positional, and the compiler catches few mistakes: the two actions share a type, and so
        // do the four strings, so swapped neighbours would exchange the answers or the labels.
        return MenuFormat{iMenuSize,          std::move(iTitle),     std::move(iMessage),
                          std::move(iOkAct),  std::move(iCancelAct), std::move(iYesText),
                          std::move(iNoText), iMsgTextAnchor,        iIsPlayOkSe};
    }

    void OnTouchOkayButton();
    // Cancel: starts the close, then runs the cancel action.
    void Close();
    // Starts the close, then runs the given action.
    void Confirmed(std::function<void()> action);
    // Drops both actions without running them; it does not close the dialog.
    void ResetAction();

    engine::Button* OkayButton() const { return m_okayButton.Get(); }
    engine::Button* CancelButton() const { return m_cancelButton.Get(); }
    engine::Text* TitleText() const { return m_titleText.Get(); }
    engine::Text* MessageText() const { return m_msgText.Get(); }
    engine::Text* OkayButtonText() const { return m_okayButtonText.Get(); }
    engine::Text* CancelButtonText() const { return m_cancelButtonText.Get(); }
    engine::RectTransform* Frame() const { return m_menuRT.Get(); }

    // Template wiring.
    void SetParts(engine::RectTransform* frame, engine::Text* title, engine::Text* message, engine::Button* okay,
                  engine::Text* okayText, engine::Button* cancel, engine::Text* cancelText);

protected:
    void OnAwake() override;
    engine::Routine OnPreShowRoutine(std::any parameter) override;

private:
    engine::Ref<engine::RectTransform> m_menuRT;
    engine::Ref<engine::Button> m_okayButton;
    engine::Ref<engine::Text> m_okayButtonText;
    engine::Ref<engine::Button> m_cancelButton;
    engine::Ref<engine::Text> m_cancelButtonText;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_msgText;
    // Copies of the format's actions together with what they capture. They are held until an
    // answer or ResetAction drops them, or the next opening replaces them.
    std::function<void()> m_okAct;
    std::function<void()> m_cancelAct;
    bool m_isPlayOkSe = true;
};

} // namespace AppPlayerView

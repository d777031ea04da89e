#pragma once
#include <functional>
#include <string>

#include "ui/ICommonMessageMenu.h"

namespace AppPlayerView {

// The message dialog with one OK button as the layers below the menus open it: the menu
// system's key (TransitionToMenu<ICommonButtonMessageMenu>) and its format. OK or close runs
// the OK action.
class ICommonButtonMessageMenu : public ICommonMessageMenu {
public:
    struct CommonButtonMessageMenuFormat : MenuFormat {
        std::function<void()> okAction; // may be empty
    };

    static CommonButtonMessageMenuFormat MakeButtonMenuFormat(MenuSize iMenuSize, std::string iTitle,
                                                              std::string iMessage,
                                                              std::function<void()> iCloseAction = {},
                                                              std::function<void()> iOkAction = {},
                                                              TextAnchor iMsgTextAnchor = TextAnchor::UpperLeft) {
        CommonButtonMessageMenuFormat f;
        f.menuSize = iMenuSize;
        f.title = std::move(iTitle);
        f.message = std::move(iMessage);
        f.closeAction = std::move(iCloseAction);
        f.msgTextAnchor = iMsgTextAnchor;
        f.okAction = std::move(iOkAction);
        return f;
    }

protected:
    ~ICommonButtonMessageMenu() = default;
};

} // namespace AppPlayerView

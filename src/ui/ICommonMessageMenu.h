#pragma once
#include <functional>
#include <string>

#include "ui/MenuSize.h"
#include "ui/TextAnchor.h"

namespace AppPlayerView {

// The message dialog with a close button as the layers below the menus see it: the format it is
// opened with (on the menu stack or the modal layer, the format as parameter).
class ICommonMessageMenu {
public:
    struct MenuFormat {
        MenuSize menuSize = MenuSize::Minimum;
        std::string title;
        std::string message;               // may hold rich-text colour tags
        std::function<void()> closeAction; // runs after the dialog has been hidden; may be empty
        TextAnchor msgTextAnchor = TextAnchor::UpperLeft;
    };

    static MenuFormat MakeMenuFormat(MenuSize iMenuSize, std::string iTitle, std::string iMessage,
                                     std::function<void()> iCloseAction = {},
                                     TextAnchor iMsgTextAnchor = TextAnchor::UpperLeft) {
        return MenuFormat{iMenuSize, std::move(iTitle), std::move(iMessage), std::move(iCloseAction), iMsgTextAnchor};
    }

protected:
    ~ICommonMessageMenu() = default;
};

} // namespace AppPlayerView

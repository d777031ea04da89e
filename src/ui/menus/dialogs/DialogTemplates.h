#pragma once

namespace AppPlayerView {

// The templates of the four common dialogs ("Templates/Menu/CommonMessageMenu", ...) and the
// menu classes the stack and the modal layer make from them, including the interfaces that
// lower layers open them by.
struct DialogTemplates {
    static void RegisterAll();
};

} // namespace AppPlayerView

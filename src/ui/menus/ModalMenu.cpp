/*
 * Initialize(int) sets up the canvas and marks the dialog as modal; CloseMenu reads that mark to
 * choose between the base class's close and the modal layer's.
 */
#include "ui/menus/ModalMenu.h"

#include "engine/ui/core/Canvas.h"
#include "ui/Binder.h"

namespace AppPlayerView {

void ModalMenu::Initialize(int iOrder) {
    if (engine::Canvas* c = Canvas()) {
        c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        c->SetWorldCamera(nullptr);
        c->SetSortingOrder(iOrder);
    }
    // Set before OnInitialize, so that the hook already sees IsModalMenu() as true.
    m_isModalMenu = true;
    OnInitialize();
}

void ModalMenu::CloseMenu() {
    if (!m_isModalMenu) {
        Menu::CloseMenu();
        return;
    }
    if (IModalMenuSystem* modal = Binder::ModalMenuSystem()) modal->ReturnToPreviousModalMenu();
}

} // namespace AppPlayerView

#pragma once
#include "ui/menus/Menu.h"

namespace AppPlayerView {

// A dialog that can be shown on the menu stack or on the modal layer; it closes through the
// layer that made it.
class ModalMenu : public Menu {
public:
    // Made by the modal layer: the canvas draws over everything at that sorting order.
    void Initialize(int iOrder);
    using Menu::Initialize;
    void CloseMenu() override;
    bool IsModalMenu() const { return m_isModalMenu; }

protected:
    ModalMenu() = default;

private:
    bool m_isModalMenu = false;
};

} // namespace AppPlayerView

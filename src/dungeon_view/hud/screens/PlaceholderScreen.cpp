/*
 * Closes itself from its button and keeps the latest opening parameter, with nothing to wait for
 * before showing.
 */
#include "dungeon_view/hud/screens/PlaceholderScreen.h"

namespace PlayerView {

void PlaceholderScreen::OnAwake() {
    if (CloseButton) CloseButton->onClick().AddListener([this] { CloseMenu(); }, this);
}

engine::Routine PlaceholderScreen::OnPreShowRoutine(std::any parameter) {
    m_parameter = std::move(parameter);
    co_return;
}

} // namespace PlayerView

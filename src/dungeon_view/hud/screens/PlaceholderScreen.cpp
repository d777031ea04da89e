#include "dungeon_view/hud/screens/PlaceholderScreen.h"

namespace PlayerView {

void PlaceholderScreen::OnAwake() {
    if (CloseButton) CloseButton->onClick().AddListener([this] { CloseMenu(); }, this);
}

} // namespace PlayerView

/*
 * Requests the dead picture for a unit group, so group 3 asks for "dead_img_3", and requests
 * nothing when no image is wired.
 */
#include "dungeon_view/hud/menus/HudPanels.h"

#include "ui/sprites/SpriteManager.h"

namespace PlayerView {

void DeadMenu::Initialize(int unitGroup) {
    const std::string name = "dead_img_" + std::to_string(unitGroup);
    if (_deadImage)
        AppPlayerView::SpriteManager::GetSpriteAsync(AppPlayerView::Atlas::InAppDungeonDead, name, _deadImage.Get(),
                                                     name);
}

} // namespace PlayerView

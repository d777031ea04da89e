/*
 * Shows either the boss icon or the floor number for a given floor, blanking the number on boss
 * floors and skipping unset parts.
 */
#include "dungeon_view/hud/ribbons/AreaProgressContent.h"

#include <string>

#include "engine/GameObject.h"
#include "simulation/ActiveDungeon.h"

namespace PlayerView {

void AreaProgressContent::Refresh(int floor) {
    const bool boss = GameLogic::ActiveDungeon::IsBossFloor(floor);
    if (_bossIcon) _bossIcon->gameObject()->SetActive(boss);
    if (_areaCount) _areaCount->SetText(boss ? std::string() : std::to_string(floor));
}

} // namespace PlayerView

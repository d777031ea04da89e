#pragma once
#include <string_view>

namespace App {

// Object tags; each must exist in the engine's tag settings.
struct Tags {
    static constexpr std::string_view UNTAGGED = "Untagged";
    static constexpr std::string_view TORVA_PLAYER = "TorvaPlayer"; // player character bodies
    static constexpr std::string_view TORVA_ENEMY = "TorvaEnemy";   // every other character body
    static constexpr std::string_view CAMERA_OCCLUDER = "CameraOccluder";
    static constexpr std::string_view DUNGEON_BOOST = "DungeonBoost";
};

} // namespace App

#pragma once
#include <optional>
#include <string_view>

#include "simulation/room/RoomSceneData.h"

namespace GameLogic {

// Reads and checks the level data of a room scene. Every fault is logged with the scene's name.
// What can be mended is: an unknown key is ignored; a region, obstacle or marker with a bad
// size or number is dropped; so is a spawn point inside an obstacle or off the ground; without a
// spawn point the first ground region's centre serves as one; without a usable navigation grid
// one is laid over the ground. Text that is not such a record, or a level without any ground, is
// refused (nothing).
class RoomSceneReader {
public:
    // Longest list of each kind read; the rest is dropped.
    static constexpr size_t MAX_ELEMENTS = 1024;

    static std::optional<RoomSceneData> Read(std::string_view text, std::string_view sceneName);
    // The checks and mends of Read on a record already read; false when it cannot be used.
    static bool Validate(RoomSceneData& data, std::string_view sceneName);
};

} // namespace GameLogic

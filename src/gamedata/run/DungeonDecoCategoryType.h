#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace GameLogic {

// A decoration category; the member names are folder names in the resource store.
enum class DungeonDecoCategoryType : int32_t {
    None = 0,
    FloorDeco1B = 11,
    FloorDeco2B = 12,
    Pillar1B = 20,
    Obstacle1B = 22,
    WallCorner1B = 41,
    WallEntrance2B = 42,
    Wall1B = 51,
};
BOOST_DESCRIBE_ENUM(DungeonDecoCategoryType, None, FloorDeco1B, FloorDeco2B, Pillar1B, Obstacle1B, WallCorner1B,
                    WallEntrance2B, Wall1B)

} // namespace GameLogic

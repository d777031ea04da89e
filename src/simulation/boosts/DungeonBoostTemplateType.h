#pragma once
#include <cstdint>

namespace PlayerView {

// The look the room view gives a boost box.
enum class DungeonBoostTemplateType : int32_t {
    None = 0,
    Barrel = 1,
    Cache = 2,
    Urn = 3,
    HalloweenPumpkin = 4,
    ChristmasPresent = 5,
    ChristmasTree = 6,
};

} // namespace PlayerView

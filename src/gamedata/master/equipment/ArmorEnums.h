#pragma once
#include <cstdint>

namespace GameLogic {

// The armour type, reached as Armor::Type.
struct ArmorEnums {
    enum class Type : int32_t { None = 0, Head = 1, Neck = 2, Body = 3, Arm = 4, Waist = 5, Leg = 6, Finger = 7 };
};

} // namespace GameLogic

#pragma once
#include <cstdint>

namespace GameLogic {

// Where a piece of equipment is worn.
enum class EquipmentSlot : int32_t {
    UNSPECIFIED = 0,
    Weapon = 1,
    Head = 2,
    Neck = 3,
    Body = 4,
    Arm = 5,
    Waist = 6,
    Leg = 7,
    FingerRight = 8,
    FingerLeft = 9,
};

} // namespace GameLogic

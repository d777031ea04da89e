/*
 * Numbers the equipment slots; Head to Finger must stay one above ArmorEnums::Type, because Armor
 * converts by adding 1.
 */
#pragma once
#include <cstdint>

namespace GameLogic {

enum class EquipmentCategory : int32_t {
    UNSPECIFIED = 0,
    Weapon = 1,
    Head = 2,
    Neck = 3,
    Body = 4,
    Arm = 5,
    Waist = 6,
    Leg = 7,
    Finger = 8,
};

} // namespace GameLogic

#pragma once
#include <string>

#include "gamedata/EquipmentSlot.h"

namespace GameLogic {

// The slot's name ("Head"), or its number for a value outside the enumeration.
std::string EquipmentSlotText(EquipmentSlot slot);

} // namespace GameLogic

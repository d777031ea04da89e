#pragma once
#include <cstdint>

#include "gamedata/EquipmentSlot.h"

namespace GameLogic {

// The error line of a Head or Body slot left without any piece; nothing for the other slots,
// which may stay empty.
void LogMissingEquipment(EquipmentSlot slot, int32_t serial);

} // namespace GameLogic

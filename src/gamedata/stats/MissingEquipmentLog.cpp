/*
 * Logs an empty Head or Body slot as an error, with the slot's text and the caller's serial in
 * brackets.
 */
#include "gamedata/stats/MissingEquipmentLog.h"

#include <string>

#include "engine/Log.h"
#include "gamedata/user/equipment/EquipmentSlotText.h"

namespace GameLogic {

void LogMissingEquipment(EquipmentSlot slot, int32_t serial) {
    if (slot == EquipmentSlot::Head || slot == EquipmentSlot::Body) {
        engine::Log::Error(" 装備が無いぞ！ (" + EquipmentSlotText(slot) + ", " + std::to_string(serial) + ")");
    }
}

} // namespace GameLogic

/*
 * Turns a slot into readable text for messages, with a fixed word for each named slot.
 */
#include "gamedata/user/equipment/EquipmentSlotText.h"

namespace GameLogic {

std::string EquipmentSlotText(EquipmentSlot slot) {
    switch (slot) {
    case EquipmentSlot::UNSPECIFIED: return "UNSPECIFIED";
    case EquipmentSlot::Weapon: return "Weapon";
    case EquipmentSlot::Head: return "Head";
    case EquipmentSlot::Neck: return "Neck";
    case EquipmentSlot::Body: return "Body";
    case EquipmentSlot::Arm: return "Arm";
    case EquipmentSlot::Waist: return "Waist";
    case EquipmentSlot::Leg: return "Leg";
    case EquipmentSlot::FingerRight: return "FingerRight";
    case EquipmentSlot::FingerLeft: return "FingerLeft";
    }
    // Reached only by a value with no case above; a slot cast from 99 gives "99".
    return std::to_string(static_cast<int32_t>(slot));
}

} // namespace GameLogic

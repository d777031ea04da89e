/*
 * Decides which slots accept a piece, working from the piece's category alone. The switch in
 * CanEquip is the single rule: the overload for a piece feeds its category in, and
 * GetTargetEquipmentSlot tries slot values against it until one fits.
 */
#include "gamedata/user/equipment/IEquipmentExtension.h"

namespace GameLogic {

bool IEquipmentExtension::IsWeapon(const IEquipment& equipment) {
    return equipment.GetEquipmentCategory() == EquipmentCategory::Weapon;
}

bool IEquipmentExtension::CanEquip(EquipmentCategory category, EquipmentSlot slot) {
    switch (category) {
    case EquipmentCategory::Weapon: return slot == EquipmentSlot::Weapon;
    case EquipmentCategory::Head: return slot == EquipmentSlot::Head;
    case EquipmentCategory::Neck: return slot == EquipmentSlot::Neck;
    case EquipmentCategory::Body: return slot == EquipmentSlot::Body;
    case EquipmentCategory::Arm: return slot == EquipmentSlot::Arm;
    case EquipmentCategory::Waist: return slot == EquipmentSlot::Waist;
    case EquipmentCategory::Leg: return slot == EquipmentSlot::Leg;
    case EquipmentCategory::Finger: return slot == EquipmentSlot::FingerRight || slot == EquipmentSlot::FingerLeft;
    case EquipmentCategory::UNSPECIFIED: break;
    }
    return false;
}

bool IEquipmentExtension::CanEquip(const IEquipment& equipment, EquipmentSlot slot) {
    return CanEquip(equipment.GetEquipmentCategory(), slot);
}

EquipmentSlot IEquipmentExtension::GetTargetEquipmentSlot(const IEquipment& equipment) {
    const EquipmentCategory category = equipment.GetEquipmentCategory();
    // Walks the numeric slot values upward, so FingerLeft has to stay the highest one; a slot
    // numbered above it would not be tried. UNSPECIFIED is tried first but no category accepts it,
    // so returning it can only mean that nothing fits.
    for (int32_t slot = static_cast<int32_t>(EquipmentSlot::UNSPECIFIED);
         slot <= static_cast<int32_t>(EquipmentSlot::FingerLeft); ++slot) {
        if (CanEquip(category, static_cast<EquipmentSlot>(slot))) {
            return static_cast<EquipmentSlot>(slot);
        }
    }
    return EquipmentSlot::UNSPECIFIED;
}

} // namespace GameLogic

#pragma once
#include "gamedata/EquipmentSlot.h"
#include "gamedata/master/equipment/IEquipment.h"

namespace GameLogic {

// Maps an equipment category to the slots that accept it.
class IEquipmentExtension {
public:
    static bool IsWeapon(const IEquipment& equipment);
    // Finger pieces fit both finger slots; every other category its own slot; UNSPECIFIED none.
    static bool CanEquip(const IEquipment& equipment, EquipmentSlot slot);
    static bool CanEquip(EquipmentCategory category, EquipmentSlot slot);
    // The lowest slot value that accepts the piece (FingerRight for a finger piece); UNSPECIFIED
    // when none does.
    static EquipmentSlot GetTargetEquipmentSlot(const IEquipment& equipment);
};

} // namespace GameLogic

#pragma once
#include <cstdint>

#include "gamedata/EquipmentSlot.h"
#include "gamedata/user/equipment/EquipmentDic.h"

namespace GameLogic {

// The weapon serial and the eight armour serials of a loadout row. The armour fields hold Head,
// Body, Arm, Waist, Leg, Neck, FingerRight, FingerLeft in that order, which is not the order of
// the slot values.
class EquipmentSerials {
public:
    int32_t WeaponDropCount = 0;
    int32_t ArmorDropCount1 = 0;
    int32_t ArmorDropCount2 = 0;
    int32_t ArmorDropCount3 = 0;
    int32_t ArmorDropCount4 = 0;
    int32_t ArmorDropCount5 = 0;
    int32_t ArmorDropCount6 = 0;
    int32_t ArmorDropCount7 = 0;
    int32_t ArmorDropCount8 = 0;

    // The slots in field order.
    static constexpr EquipmentSlot FIELD_ORDER[] = {
        EquipmentSlot::Weapon, EquipmentSlot::Head,        EquipmentSlot::Body,
        EquipmentSlot::Arm,    EquipmentSlot::Waist,       EquipmentSlot::Leg,
        EquipmentSlot::Neck,   EquipmentSlot::FingerRight, EquipmentSlot::FingerLeft,
    };

    // The field of one of the nine slots; null for any other value.
    int32_t* SerialField(EquipmentSlot slot);
    const int32_t* SerialField(EquipmentSlot slot) const;
    // The serial in the slot; 0 for a slot outside the nine.
    int32_t GetSerial(EquipmentSlot slot) const;
    // Stores the serial; false (and nothing changed) for a slot outside the nine.
    bool StoreSerial(EquipmentSlot slot, int32_t serial);

    // The nine slots in field order.
    EquipmentDic MakeEquipmentDic() const;

protected:
    EquipmentSerials() = default;
    EquipmentSerials(const EquipmentSerials&) = default;
    EquipmentSerials& operator=(const EquipmentSerials&) = default;
    ~EquipmentSerials() = default;
};

} // namespace GameLogic

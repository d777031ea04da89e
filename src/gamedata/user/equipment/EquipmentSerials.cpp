/*
 * Ties each of the nine equipment slots to the field that stores its serial, through one switch
 * shared by reading, writing and map building. A slot outside the nine yields a null field, which
 * GetSerial turns into 0 and StoreSerial into false.
 */
#include "gamedata/user/equipment/EquipmentSerials.h"

namespace GameLogic {

const int32_t* EquipmentSerials::SerialField(EquipmentSlot slot) const {
    switch (slot) {
    case EquipmentSlot::Weapon: return &WeaponDropCount;
    case EquipmentSlot::Head: return &ArmorDropCount1;
    case EquipmentSlot::Body: return &ArmorDropCount2;
    case EquipmentSlot::Arm: return &ArmorDropCount3;
    case EquipmentSlot::Waist: return &ArmorDropCount4;
    case EquipmentSlot::Leg: return &ArmorDropCount5;
    case EquipmentSlot::Neck: return &ArmorDropCount6;
    case EquipmentSlot::FingerRight: return &ArmorDropCount7;
    case EquipmentSlot::FingerLeft: return &ArmorDropCount8;
    case EquipmentSlot::UNSPECIFIED: break;
    }
    return nullptr;
}

int32_t* EquipmentSerials::SerialField(EquipmentSlot slot) {
    // Reuses the const overload so the slot mapping exists once; the cast is legal because this
    // overload runs on a non-const object.
    return const_cast<int32_t*>(static_cast<const EquipmentSerials*>(this)->SerialField(slot));
}

int32_t EquipmentSerials::GetSerial(EquipmentSlot slot) const {
    const int32_t* field = SerialField(slot);
    return field ? *field : 0;
}

bool EquipmentSerials::StoreSerial(EquipmentSlot slot, int32_t serial) {
    int32_t* field = SerialField(slot);
    if (!field) {
        return false;
    }
    *field = serial;
    return true;
}

EquipmentDic EquipmentSerials::MakeEquipmentDic() const {
    EquipmentDic dic;
    for (EquipmentSlot slot : FIELD_ORDER) {
        // Dereferenced unchecked, so FIELD_ORDER may list only slots that SerialField maps. Zero
        // serials are added too.
        dic.Add(slot, *SerialField(slot));
    }
    return dic;
}

} // namespace GameLogic

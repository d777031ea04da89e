#pragma once
#include <cstdint>

#include "gamedata/EquipmentSlot.h"
#include "gamedata/user/equipment/EquipmentDic.h"

namespace GameLogic {

// A loadout whose serials can be changed: the run's equipment row and the Myset rows.
class IHasUserEquipmentParameters {
public:
    virtual ~IHasUserEquipmentParameters() = default;
    virtual int32_t GetUnitId() const = 0;
    // A new map from slot to serial, in the order Weapon, Head, Body, Arm, Waist, Leg, Neck,
    // FingerRight, FingerLeft.
    virtual EquipmentDic GetEquipmentDic() const = 0;
    virtual void SetEquipment(EquipmentSlot slot, int32_t serial) = 0;
};

} // namespace GameLogic

#pragma once
#include "gamedata/user/equipment/EquipmentDic.h"

namespace GameLogic {

// A loadout of serials by slot: the Myset rows and the run's equipment row.
class IHasEquipmentParameters {
public:
    virtual ~IHasEquipmentParameters() = default;
    // A new map from slot to serial, in the order Weapon, Head, Body, Arm, Waist, Leg, Neck,
    // FingerRight, FingerLeft.
    virtual EquipmentDic GetEquipmentDic() const = 0;
};

} // namespace GameLogic

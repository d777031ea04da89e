#pragma once
#include <cstdint>

#include "gamedata/EquipmentSlot.h"

namespace GameLogic {

// The run's equipment: its unit, and a serial stored by slot.
class IHasUserEquipmentParameters {
public:
    virtual ~IHasUserEquipmentParameters() = default;
    virtual int32_t GetUnitId() const = 0;
    virtual void SetEquipment(EquipmentSlot slot, int32_t serial) = 0;
};

} // namespace GameLogic

#pragma once
#include <cstdint>
#include <string>

#include "gamedata/master/equipment/ArmorEnums.h"
#include "gamedata/master/equipment/EquipmentCategory.h"
#include "gamedata/master/KindInformation.h"

namespace GameLogic {

// A weapon or armour piece: the master rows, and the owned and reward pieces.
class IEquipment {
public:
    virtual ~IEquipment() = default;
    virtual std::string GetName() const = 0;
    // The attack of a weapon or the defence of an armour piece.
    virtual double GetValue() const = 0;
    virtual std::string GetResourcePath() const = 0;
    virtual KindInformation::Kind GetKind() const = 0;
    virtual int32_t GetEquipmentId() const = 0;
    virtual EquipmentCategory GetEquipmentCategory() const = 0;
    virtual ArmorEnums::Type GetArmorType() const = 0;
    // Whether the unit with this id may wear it.
    virtual bool IsEquipable(int32_t unitId) const = 0;
    // A finger piece fits either finger slot.
    virtual bool IsFinger() const = 0;
    virtual std::string GetTypeIconName() const = 0;
};

} // namespace GameLogic

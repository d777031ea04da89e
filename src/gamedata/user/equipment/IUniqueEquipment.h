#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/master/equipment/IEquipment.h"

namespace GameLogic {

// A piece described by value only: a mission reward, the equipment of a present.
class IUniqueEquipment : public IEquipment {
public:
    virtual std::string GetDescription() const = 0;
    virtual int32_t GetRarity() const = 0;
    // An AttributeType value.
    virtual int32_t GetAttribute() const = 0;
    virtual std::vector<int32_t> GetEnchantSkillIdList() const = 0;
    virtual std::vector<int32_t> GetEnchantSkillRateList() const = 0;
};

} // namespace GameLogic

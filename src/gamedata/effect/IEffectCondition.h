#pragma once
#include <cstdint>

#include "gamedata/master/equipment/Effect.h"

namespace GameLogic {

// The situation an effect's condition is tested against.
class IEffectCondition {
public:
    virtual ~IEffectCondition() = default;
    virtual EffectDefs::ConditionType GetConditionType() const = 0;
    // Whether an effect of this condition type with this condition value applies now.
    virtual bool IsMatch(int32_t conditionValue) const = 0;
};

} // namespace GameLogic

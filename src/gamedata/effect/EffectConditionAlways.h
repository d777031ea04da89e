#pragma once
#include "gamedata/effect/IEffectCondition.h"

namespace GameLogic {

// The situation that every ALWAYS effect applies in.
class EffectConditionAlways final : public IEffectCondition {
public:
    EffectDefs::ConditionType GetConditionType() const override { return EffectDefs::ConditionType::ALWAYS; }
    bool IsMatch(int32_t) const override { return true; }
};

} // namespace GameLogic

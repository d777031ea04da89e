#pragma once
#include <cstdint>

#include "gamedata/effect/IEffectCondition.h"
#include "gamedata/master/Effect.h"

namespace GameLogic {

// A query for passive effects: an effect type and the situation its condition is tested
// against. A query is made for one search; it does not own the condition object.
class UserEffectSearchData {
public:
    UserEffectSearchData(EffectDefs::EffectType effectType, const IEffectCondition& effectCondition)
        : m_effectType(effectType), m_effectCondition(&effectCondition) {}

    bool IsMatchConditionType(EffectDefs::ConditionType conditionType) const {
        return m_effectCondition->GetConditionType() == conditionType;
    }
    bool IsMatchConditionValue(int32_t conditionValue) const { return m_effectCondition->IsMatch(conditionValue); }
    EffectDefs::ConditionType GetConditionType() const { return m_effectCondition->GetConditionType(); }
    EffectDefs::EffectType GetEffectType() const { return m_effectType; }

private:
    EffectDefs::EffectType m_effectType;
    const IEffectCondition* m_effectCondition;
};

} // namespace GameLogic

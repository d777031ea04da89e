#pragma once
#include <concepts>
#include <cstdint>

#include "gamedata/effect/IEffectCondition.h"
#include "gamedata/master/Effect.h"

namespace GameLogic {

// A query for passive effects: an effect type and the situation its condition is tested
// against. A query is made for one search; it does not own the condition object.
// The condition's type is read once, when the query is made (a condition's type never changes),
// and without a virtual call when the caller names a final condition class.
class UserEffectSearchData {
public:
    template <class Condition>
        requires std::derived_from<Condition, IEffectCondition>
    UserEffectSearchData(EffectDefs::EffectType effectType, const Condition& effectCondition)
        : m_effectType(effectType), m_conditionType(effectCondition.GetConditionType()),
          m_effectCondition(&effectCondition) {}

    bool IsMatchConditionType(EffectDefs::ConditionType conditionType) const { return m_conditionType == conditionType; }
    bool IsMatchConditionValue(int32_t conditionValue) const { return m_effectCondition->IsMatch(conditionValue); }
    EffectDefs::ConditionType GetConditionType() const { return m_conditionType; }
    EffectDefs::EffectType GetEffectType() const { return m_effectType; }

private:
    EffectDefs::EffectType m_effectType;
    EffectDefs::ConditionType m_conditionType;
    const IEffectCondition* m_effectCondition;
};

} // namespace GameLogic

#pragma once
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/EffectConditionTargetKind.h"
#include "gamedata/effect/IEffectCondition.h"
#include "gamedata/master/equipment/Effect.h"

namespace GameLogic {

// A query for passive effects: an effect type and the situation its condition is tested
// against. A query is made for one search; it does not own the condition object.
// The condition's type is read once, when the query is made (a condition's type never changes),
// and without a virtual call when the caller names a final condition class. A query made with
// the ALWAYS condition or one on the other side's kind says so, so that an index may answer it
// from what it worked out beforehand. The query's group in such an index is worked out when the
// query is made (at compile time for a named type and condition class).
class UserEffectSearchData {
public:
    template <class Condition>
    requires std::derived_from<Condition, IEffectCondition> UserEffectSearchData(EffectDefs::EffectType effectType,
                                                                                 const Condition& effectCondition)
        : m_effectType(effectType),
          m_conditionType(effectCondition.GetConditionType()),
          m_group(GroupOf(effectType, m_conditionType)),
          m_effectCondition(&effectCondition) {
        if constexpr (std::is_same_v<Condition, EffectConditionAlways>) m_always = true;
        if constexpr (std::is_base_of_v<EffectConditionTargetKind, Condition>) m_targetKind = &effectCondition;
    }

    bool IsMatchConditionType(EffectDefs::ConditionType conditionType) const {
        return m_conditionType == conditionType;
    }
    bool IsMatchConditionValue(int32_t conditionValue) const { return m_effectCondition->IsMatch(conditionValue); }
    EffectDefs::ConditionType GetConditionType() const { return m_conditionType; }
    EffectDefs::EffectType GetEffectType() const { return m_effectType; }
    // The groups of an index of passive effects: one per effect type below 64 and condition type
    // below 9, and one for each side's other values (only in broken data).
    static constexpr uint32_t GROUP_TYPES = 65;
    static constexpr uint32_t GROUP_CONDITIONS = 10;
    static constexpr uint32_t GROUP_COUNT = GROUP_TYPES * GROUP_CONDITIONS;
    static constexpr uint32_t GroupOf(EffectDefs::EffectType type, EffectDefs::ConditionType condition) {
        const auto t = static_cast<uint32_t>(type);
        const auto c = static_cast<uint32_t>(condition);
        return (t < GROUP_TYPES - 1 ? t : GROUP_TYPES - 1) * GROUP_CONDITIONS +
               (c < GROUP_CONDITIONS - 1 ? c : GROUP_CONDITIONS - 1);
    }
    uint32_t GetGroup() const { return m_group; }
    // Made with EffectConditionAlways itself.
    bool IsAlways() const { return m_always; }
    // The condition when it is one on the other side's kind, else null.
    const EffectConditionTargetKind* TargetKind() const { return m_targetKind; }

private:
    EffectDefs::EffectType m_effectType;
    EffectDefs::ConditionType m_conditionType;
    uint32_t m_group;
    const IEffectCondition* m_effectCondition;
    const EffectConditionTargetKind* m_targetKind = nullptr;
    bool m_always = false;
};

} // namespace GameLogic

#pragma once
#include <cstdint>
#include <memory>

#include "gamedata/effect/IUserEffect.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/master/equipment/Effect.h"

namespace GameLogic {

// One effect as a piece, a unit or a boss carries it: the master effect and its actual rate
// (the master rate less the slot's reduction, never below 0).
class UserEffect final : public IUserEffect {
public:
    UserEffect(std::shared_ptr<const EffectDefs::Data> effectData, int32_t downRate);

    // The bit of an effect type in the type masks of groups and pieces.
    static constexpr uint64_t TypeBit(EffectDefs::EffectType type) {
        return uint64_t{1} << (static_cast<uint32_t>(type) & 63u);
    }

    // Not a buff, the query's condition has the effect's type and accepts its value, and the
    // effect type is the one searched. Reads the row's fields kept here: the combat rules ask
    // this many times per hit.
    bool IsMatchPassive(const UserEffectSearchData& search) const {
        // The cheap comparisons first: most queries ask for another type.
        return m_effectType == search.GetEffectType() && !m_isBuff && search.IsMatchConditionType(m_condition) &&
               search.IsMatchConditionValue(m_conditionValue);
    }
    // The type bit when the effect counts for passive searches (not a buff), else 0.
    uint64_t PassiveTypeBit() const { return m_isBuff ? 0 : TypeBit(m_effectType); }

    bool HaveEffect(const UserEffectSearchData& search) const override { return IsMatchPassive(search); }
    int32_t GetEffectRate() const { return m_effectRate; }
    int32_t GetEffectRate(const UserEffectSearchData& search) const override {
        return IsMatchPassive(search) ? m_effectRate : 0;
    }
    const EffectDefs::Data& GetEffectData() const { return *m_effectData; }
    EffectDefs::EffectType GetEffectType() const { return m_effectType; }
    bool IsBuff() const { return m_isBuff; }
    EffectDefs::ConditionType GetCondition() const { return m_condition; }
    int32_t GetConditionValue() const { return m_conditionValue; }

private:
    std::shared_ptr<const EffectDefs::Data> m_effectData;
    int32_t m_effectRate;
    EffectDefs::EffectType m_effectType;
    bool m_isBuff;
    EffectDefs::ConditionType m_condition;
    int32_t m_conditionValue;
};

} // namespace GameLogic

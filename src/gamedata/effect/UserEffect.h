#pragma once
#include <cstdint>
#include <memory>

#include "gamedata/effect/IUserEffect.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/master/Effect.h"

namespace GameLogic {

// One effect as a piece, a unit or a boss carries it: the master effect and its actual rate
// (the master rate less the slot's reduction, never below 0).
class UserEffect final : public IUserEffect {
public:
    UserEffect(std::shared_ptr<const EffectDefs::Data> effectData, int32_t downRate);

    // Not a buff, the query's condition has the effect's type and accepts its value, and the
    // effect type is the one searched.
    bool IsMatchPassive(const UserEffectSearchData& search) const {
        const EffectDefs::Data& effect = *m_effectData;
        // The cheap comparisons first: most queries ask for another type.
        return effect.EffectType == search.GetEffectType() && !effect.IsBuff() &&
               search.IsMatchConditionType(effect.Condition) && search.IsMatchConditionValue(effect.ConditionValue);
    }

    bool HaveEffect(const UserEffectSearchData& search) const override { return IsMatchPassive(search); }
    int32_t GetEffectRate() const { return m_effectRate; }
    int32_t GetEffectRate(const UserEffectSearchData& search) const override {
        return IsMatchPassive(search) ? m_effectRate : 0;
    }
    const EffectDefs::Data& GetEffectData() const { return *m_effectData; }

private:
    std::shared_ptr<const EffectDefs::Data> m_effectData;
    int32_t m_effectRate;
};

} // namespace GameLogic

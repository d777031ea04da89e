#include "gamedata/effect/UserEffect.h"

#include "gamedata/effect/UserEffectSearchData.h"

namespace GameLogic {

UserEffect::UserEffect(std::shared_ptr<const EffectDefs::Data> effectData, int32_t downRate)
    : m_effectData(std::move(effectData)), m_effectRate(m_effectData->GetActualEffectRate(downRate)) {}

bool UserEffect::IsMatchPassive(const UserEffectSearchData& search) const {
    const EffectDefs::Data& effect = *m_effectData;
    // The cheap comparisons first: most queries ask for another type.
    return effect.EffectType == search.GetEffectType() && !effect.IsBuff() &&
           search.IsMatchConditionType(effect.Condition) && search.IsMatchConditionValue(effect.ConditionValue);
}

} // namespace GameLogic

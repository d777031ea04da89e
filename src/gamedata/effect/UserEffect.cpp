/*
 * Copies the fields that searches read out of the master row, so effectData must not be null and
 * m_effectData must be initialised first.
 */
#include "gamedata/effect/UserEffect.h"

namespace GameLogic {

UserEffect::UserEffect(std::shared_ptr<const EffectDefs::Data> effectData, int32_t downRate)
    : m_effectData(std::move(effectData)),
      m_effectRate(m_effectData->GetActualEffectRate(downRate)),
      m_effectType(m_effectData->EffectType),
      m_isBuff(m_effectData->IsBuff()),
      m_condition(m_effectData->Condition),
      m_conditionValue(m_effectData->ConditionValue) {}

} // namespace GameLogic

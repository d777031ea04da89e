#include "gamedata/effect/UserEffect.h"

namespace GameLogic {

UserEffect::UserEffect(std::shared_ptr<const EffectDefs::Data> effectData, int32_t downRate)
    : m_effectData(std::move(effectData)), m_effectRate(m_effectData->GetActualEffectRate(downRate)) {}

} // namespace GameLogic

#pragma once
#include "gamedata/effect/EffectConditionHpAmount.h"

namespace GameLogic {

// Matches while the character's hit points in whole percent are at least the value.
class EffectConditionMoreHpAmount final : public EffectConditionHpAmount {
public:
    EffectDefs::ConditionType GetConditionType() const override { return EffectDefs::ConditionType::MORE_HP_AMOUNT; }
    bool IsMatch(int32_t conditionValue) const override {
        return m_characterInstance && HpPercent(*m_characterInstance) >= conditionValue;
    }
};

} // namespace GameLogic

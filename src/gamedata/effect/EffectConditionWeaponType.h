#pragma once
#include "gamedata/effect/EffectConditionWeapon.h"

namespace GameLogic {

// Matches while the weapon's type (Sword, GreatSword, Knuckles) is the value.
class EffectConditionWeaponType final : public EffectConditionWeapon {
public:
    EffectDefs::ConditionType GetConditionType() const override { return EffectDefs::ConditionType::WEAPON_TYPE; }
    bool IsMatch(int32_t conditionValue) const override {
        return m_userWeaponData && conditionValue == static_cast<int32_t>(m_userWeaponData->GetWeaponType());
    }
};

} // namespace GameLogic

#pragma once
#include "gamedata/effect/EffectConditionWeapon.h"

namespace GameLogic {

// Matches while the weapon's element is the value.
class EffectConditionWeaponAttributeType final : public EffectConditionWeapon {
public:
    EffectDefs::ConditionType GetConditionType() const override {
        return EffectDefs::ConditionType::WEAPON_ATTRIBUTE_TYPE;
    }
    bool IsMatch(int32_t conditionValue) const override;
};

} // namespace GameLogic

#pragma once
#include "gamedata/effect/EffectConditionTargetKind.h"

namespace GameLogic {

// APPLIED_DAMAGE: tested on the character that the holder is hitting.
class EffectConditionAppliedDamage final : public EffectConditionTargetKind {
public:
    using EffectConditionTargetKind::EffectConditionTargetKind;
    EffectDefs::ConditionType GetConditionType() const override { return EffectDefs::ConditionType::APPLIED_DAMAGE; }
};

} // namespace GameLogic

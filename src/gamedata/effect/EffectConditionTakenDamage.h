#pragma once
#include "gamedata/effect/EffectConditionTargetKind.h"

namespace GameLogic {

// TAKEN_DAMAGE: tested on the character that is hitting the holder.
class EffectConditionTakenDamage final : public EffectConditionTargetKind {
public:
    using EffectConditionTargetKind::EffectConditionTargetKind;
    EffectDefs::ConditionType GetConditionType() const override { return EffectDefs::ConditionType::TAKEN_DAMAGE; }
};

} // namespace GameLogic

#pragma once
#include "gamedata/effect/EffectConditionTargetKind.h"

namespace GameLogic {

// KILL: tested on the character that the holder killed.
class EffectConditionKill final : public EffectConditionTargetKind {
public:
    using EffectConditionTargetKind::EffectConditionTargetKind;
    EffectDefs::ConditionType GetConditionType() const override { return EffectDefs::ConditionType::KILL; }
};

} // namespace GameLogic

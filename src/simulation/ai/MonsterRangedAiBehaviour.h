#pragma once
#include "simulation/ai/MonsterTargetingAiBehaviour.h"
#include "simulation/ai/PursuitAndRangedAttackAiBehaviour.h"
#include "simulation/ai/TargetingAndAttackAiBehaviour.h"

namespace AiView {

// A monster's AI when it fights at range.
class MonsterRangedAiBehaviour final
    : public TargetingAndAttackAiBehaviour<MonsterTargetingAiBehaviour, PursuitAndRangedAttackAiBehaviour> {
public:
    using TargetingAndAttackAiBehaviour::TargetingAndAttackAiBehaviour;
};

} // namespace AiView

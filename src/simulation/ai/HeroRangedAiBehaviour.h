#pragma once
#include "simulation/ai/HeroTargetingAiBehaviour.h"
#include "simulation/ai/PursuitAndRangedAttackAiBehaviour.h"
#include "simulation/ai/TargetingAndAttackAiBehaviour.h"

namespace AiView {

// The hero's AI when it fights at range.
class HeroRangedAiBehaviour final
    : public TargetingAndAttackAiBehaviour<HeroTargetingAiBehaviour, PursuitAndRangedAttackAiBehaviour> {
public:
    using TargetingAndAttackAiBehaviour::TargetingAndAttackAiBehaviour;
};

} // namespace AiView

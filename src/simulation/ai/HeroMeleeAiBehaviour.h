#pragma once
#include "simulation/ai/HeroTargetingAiBehaviour.h"
#include "simulation/ai/PursuitAndMeleeAttackAiBehaviour.h"
#include "simulation/ai/TargetingAndAttackAiBehaviour.h"

namespace AiView {

// The hero's AI when it fights in melee.
class HeroMeleeAiBehaviour final
    : public TargetingAndAttackAiBehaviour<HeroTargetingAiBehaviour, PursuitAndMeleeAttackAiBehaviour> {
public:
    using TargetingAndAttackAiBehaviour::TargetingAndAttackAiBehaviour;
};

} // namespace AiView

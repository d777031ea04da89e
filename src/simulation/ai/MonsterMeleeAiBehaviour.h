#pragma once
#include "simulation/ai/MonsterTargetingAiBehaviour.h"
#include "simulation/ai/PursuitAndMeleeAttackAiBehaviour.h"
#include "simulation/ai/TargetingAndAttackAiBehaviour.h"

namespace AiView {

// A monster's AI when it fights in melee.
class MonsterMeleeAiBehaviour final
    : public TargetingAndAttackAiBehaviour<MonsterTargetingAiBehaviour, PursuitAndMeleeAttackAiBehaviour> {
public:
    using TargetingAndAttackAiBehaviour::TargetingAndAttackAiBehaviour;
};

} // namespace AiView

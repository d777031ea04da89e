#pragma once
#include "simulation/ai/AiBehaviour.h"

namespace AiView {

// Targets the nearest living player character within the search distance, or nobody.
class MonsterTargetingAiBehaviour final : public AiBehaviour {
public:
    using AiBehaviour::AiBehaviour;
    void update(float dt) override;
};

} // namespace AiView

#pragma once
#include "simulation/ai/AiBehaviour.h"

namespace AiView {

// Picks the hero's target: the nearest enemy in sight, else the nearest at all; a living
// monster target is only given up for one whose distance differs from it by more than 2,
// so the hero does not dither between two enemies at about the same distance.
class HeroTargetingAiBehaviour final : public AiBehaviour {
public:
    using AiBehaviour::AiBehaviour;
    void update(float dt) override;
};

} // namespace AiView

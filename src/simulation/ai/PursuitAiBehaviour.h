#pragma once
#include "simulation/ai/AiBehaviour.h"

namespace AiView {

// Walks the character toward its target (or its manual target point) along the planned path,
// straight at the goal when a monster has no path or its path is too long, and stops it once
// the target is within attack distance and in sight. Its owner reads the two results after each
// update.
class PursuitAiBehaviour final : public AiBehaviour {
public:
    using AiBehaviour::AiBehaviour;

    void update(float dt) override;

    bool WithinAttackDistance = false;
    // Looked at within attack distance only: false out of it.
    bool LineOfSightToTargetCharacter = false;
};

} // namespace AiView

#pragma once
#include "simulation/ai/AiBehaviour.h"
#include "simulation/ai/PursuitAiBehaviour.h"

namespace AiView {

// Pursues the target and fires at its position once it is within attack distance, in sight and
// faced; without a target the character stands (a manual target point alone does not move it).
class PursuitAndRangedAttackAiBehaviour final : public AiBehaviour {
public:
    explicit PursuitAndRangedAttackAiBehaviour(GameLogic::CharacterInstance* character);
    void update(float dt) override;

private:
    PursuitAiBehaviour m_pursuitBehaviour;
};

} // namespace AiView

#pragma once
#include "simulation/ai/AiBehaviour.h"
#include "simulation/ai/PursuitAiBehaviour.h"

namespace AiView {

// Pursues the target (or the manual target point) and starts a melee attack once the target is
// within attack distance and the body faces it; sight of the target is not needed.
class PursuitAndMeleeAttackAiBehaviour final : public AiBehaviour {
public:
    explicit PursuitAndMeleeAttackAiBehaviour(GameLogic::CharacterInstance* character);
    void update(float dt) override;

private:
    PursuitAiBehaviour m_pursuitBehaviour;
};

} // namespace AiView

#pragma once
#include "simulation/ai/AiBehaviour.h"

namespace AiView {

// A top-level behaviour made of two parts on the same character: each update first chooses the
// target, then pursues and attacks it.
template <class Targeting, class Attack> class TargetingAndAttackAiBehaviour : public AiBehaviour {
public:
    explicit TargetingAndAttackAiBehaviour(GameLogic::CharacterInstance* character)
        : AiBehaviour(character), m_targetingBehaviour(character), m_attackBehaviour(character) {}

    void update(float dt) override {
        m_targetingBehaviour.update(dt);
        m_attackBehaviour.update(dt);
    }

protected:
    Targeting m_targetingBehaviour;
    Attack m_attackBehaviour;
};

} // namespace AiView

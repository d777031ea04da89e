#pragma once
#include <memory>

#include "simulation/ai/AiBehaviour.h"

namespace AiView {

// Keeps a monster idle until another living character comes within the idle aggro range, then
// hands every update to the monster's own melee or ranged AI for the rest of its life.
class IdleUntilWithinAggroDistanceAiBeheaviour final : public AiBehaviour {
public:
    explicit IdleUntilWithinAggroDistanceAiBeheaviour(GameLogic::CharacterInstance* character);

    void preUpdate(float dt) override;
    void update(float dt) override;

    bool Provoked() const { return m_provoked; }

private:
    std::unique_ptr<AiBehaviour> m_primaryAi;
    bool m_provoked = false;
};

} // namespace AiView

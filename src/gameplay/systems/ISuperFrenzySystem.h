#pragma once

namespace GameLogic {

// Runs the super frenzy of a run.
class ISuperFrenzySystem {
public:
    virtual ~ISuperFrenzySystem() = default;
    // Ends the frenzy: cooldowns and frenzy buffs end, then the end command runs.
    virtual void End() = 0;
};

} // namespace GameLogic

#pragma once
#include "engine/Routine.h"

namespace GameLogic {

class CharacterInstance;
class SkillExecutionStats;

// Spins in place, the turn fast at first and slowing towards the end; a probe line trailing the
// turn by 40 degrees hits each enemy on it once per spin.
class WhirlwindSkill {
public:
    static constexpr float PROBE_ANGLE = -40.0f; // degrees about the vertical axis

    static engine::Routine ExecuteRoutine(CharacterInstance& character, int rank, SkillExecutionStats& stats);
};

} // namespace GameLogic

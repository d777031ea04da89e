#pragma once
#include "engine/Routine.h"

namespace GameLogic {

class CharacterInstance;
class SkillExecutionStats;

// After the sharpening, an attack buff on the hero at the skill's damage rate; uses stack.
class WhetstoneSkill {
public:
    static engine::Routine ExecuteRoutine(CharacterInstance& character, int rank, SkillExecutionStats& stats);
};

} // namespace GameLogic

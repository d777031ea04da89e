#pragma once
#include "engine/Routine.h"

namespace GameLogic {

class CharacterInstance;
class SkillExecutionStats;

// The character stays huge for the configured time; the damage rule reads its factors while the
// skill runs, the two buffs only show its icons.
class HugeSkill {
public:
    static engine::Routine ExecuteRoutine(CharacterInstance& character, int rank, SkillExecutionStats& stats);
};

} // namespace GameLogic

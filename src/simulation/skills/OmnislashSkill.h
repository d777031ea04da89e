#pragma once
#include "engine/Routine.h"

namespace GameLogic {

class CharacterInstance;
class SkillExecutionStats;

// Jumps from enemy to enemy around the character, one slash each, landing beside the target and
// facing away from it.
class OmnislashSkill {
public:
    // The pause before the first slash: one fixed step.
    static constexpr float START_DELAY = 0.01f;
    // Where the character may land beside its target.
    static constexpr float LANDING_EMPTY_SPOT_RADIUS = 1.0f;
    static constexpr float LANDING_FALLBACK_STEP = 1.0f;
    static constexpr float LANDING_MAX_FALLBACK_DISTANCE = 6.0f;

    // Counts the enemies within reach into EnemiesAround; with none, the use fails before it
    // starts (PreExecuteFailed).
    static void PreExecute(CharacterInstance& character, int rank, SkillExecutionStats& stats);
    static engine::Routine ExecuteRoutine(CharacterInstance& character, int rank, SkillExecutionStats& stats);
    static engine::Routine ExecuteDefault(CharacterInstance& character, int rank, SkillExecutionStats& stats);
};

} // namespace GameLogic

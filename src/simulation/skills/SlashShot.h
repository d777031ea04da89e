#pragma once
#include "engine/Routine.h"

namespace GameLogic {

class CharacterInstance;
class SkillExecutionStats;

// One projectile along the character's facing, then a short stand.
class SlashShot {
public:
    // The shot leaves this high above the ground.
    static constexpr float SPAWN_HEIGHT = 0.1f;

    static engine::Routine ExecuteRoutine(CharacterInstance& character, int rank, SkillExecutionStats& stats);
};

} // namespace GameLogic

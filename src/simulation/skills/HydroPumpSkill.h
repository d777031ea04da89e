#pragma once
#include "engine/Routine.h"

namespace GameLogic {

class CharacterInstance;
class SkillExecutionStats;

// A stream of water shots from where the character stood when it began, each carrying an equal
// share of the skill damage; build-up and stream together last the configured time.
class HydroPumpSkill {
public:
    // The shots leave this high above the ground.
    static constexpr float SPAWN_HEIGHT = 0.1f;

    // How many shots share the damage: the whole intervals in the water time, in single
    // precision as the stream counts them; at least 1, so that a stream shorter than one
    // interval still carries a finite damage.
    static float ShotCount(float waterTime, float shotInterval);

    static engine::Routine ExecuteRoutine(CharacterInstance& character, int rank, SkillExecutionStats& stats);
};

} // namespace GameLogic

#pragma once
#include <string>

#include "gamedata/master/SkillType.h"

namespace GameLogic {

// A skill's configuration asset as the active-skill rows read it. The skill configurations of
// the dungeon simulation derive from it and add their own values.
class ConfigSkillBase {
public:
    // The part every skill configuration has.
    struct Shared {
        float BuildupTime = 0.0f;  // seconds
        bool ExternalControl = false;
        std::string OnSkillActivatedSe;
        std::string OnBuildupCompletedSe;
        std::string OnMidpointSe;
        // Particle-effect names (members of the dungeon view's ParticleEffectType).
        std::string OnSkillActivatedParticleEffect;
        std::string BuildupParticleEffect;
        std::string OnBuildupCompletedParticleEffect;
        std::string OnMidpointParticleEffect;
    };

    virtual ~ConfigSkillBase() = default;
    virtual SkillType GetSkillId() const = 0;

    Shared SharedData;
};

} // namespace GameLogic

#pragma once
#include <boost/describe/class.hpp>
#include <string>

#include "gamedata/master/skills/SkillType.h"

namespace GameLogic {

// A skill's configuration asset as the active-skill rows read it. The skill configurations of
// the dungeon simulation derive from it and add their own values.
class ConfigSkillBase {
public:
    // The part every skill configuration has.
    struct Shared {
        float BuildupTime = 0.0f; // seconds
        bool ExternalControl = false;
        std::string OnSkillActivatedSe;
        std::string OnBuildupCompletedSe;
        std::string OnMidpointSe;
        // Particle-effect names (members of the dungeon view's ParticleEffectType).
        std::string OnSkillActivatedParticleEffect;
        std::string BuildupParticleEffect;
        std::string OnBuildupCompletedParticleEffect;
        std::string OnMidpointParticleEffect;

        // The names as the dungeon view parses them to its ParticleEffectType.
        const std::string& GetOnSkillActivatedParticleEffectType() const { return OnSkillActivatedParticleEffect; }
        const std::string& GetBuildupParticleEffectType() const { return BuildupParticleEffect; }
        const std::string& GetOnBuildupCompletedParticleEffectType() const { return OnBuildupCompletedParticleEffect; }
        const std::string& GetOnMidpointParticleEffectType() const { return OnMidpointParticleEffect; }
    };

    virtual ~ConfigSkillBase() = default;
    virtual SkillType GetSkillId() const = 0;

    Shared SharedData;

    BOOST_DESCRIBE_CLASS(ConfigSkillBase, (), (SharedData), (), ())
};

BOOST_DESCRIBE_STRUCT(ConfigSkillBase::Shared, (),
                      (BuildupTime, ExternalControl, OnSkillActivatedSe, OnBuildupCompletedSe, OnMidpointSe,
                       OnSkillActivatedParticleEffect, BuildupParticleEffect, OnBuildupCompletedParticleEffect,
                       OnMidpointParticleEffect))

} // namespace GameLogic

#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

#include "gamedata/master/skills/ConfigSkillBase.h"

namespace GameLogic {

// The water stream: build-up and stream together last Duration; one shot per ShotInterval; the
// push each shot gives the character it hits.
class ConfigSkill_HydroPump final : public ConfigSkillBase {
public:
    static constexpr SkillType SKILL_TYPE = SkillType::HydroPump;
    SkillType GetSkillId() const override { return SKILL_TYPE; }

    float Duration = 2.8f; // seconds
    float KnockBackForce = 20.0f;
    float ShotInterval = 0.2f;

    BOOST_DESCRIBE_CLASS(ConfigSkill_HydroPump, (ConfigSkillBase), (Duration, KnockBackForce, ShotInterval), (), ())
};

} // namespace GameLogic

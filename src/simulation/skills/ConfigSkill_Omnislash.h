#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

#include "gamedata/master/skills/ConfigSkillBase.h"

namespace GameLogic {

// The jumps: how far enemies are sought, how many slashes, the pause between them, and the
// reach of each slash against destructible objects.
class ConfigSkill_Omnislash final : public ConfigSkillBase {
public:
    static constexpr SkillType SKILL_TYPE = SkillType::Omnislash;
    SkillType GetSkillId() const override { return SKILL_TYPE; }

    float Radius = 10.0f;
    int32_t SlashCount = 5;
    float DelayBetweenSlashes = 0.15f; // seconds
    float EffectiveHitRadius = 1.5f;

    BOOST_DESCRIBE_CLASS(ConfigSkill_Omnislash, (ConfigSkillBase),
                         (Radius, SlashCount, DelayBetweenSlashes, EffectiveHitRadius), (), ())
};

} // namespace GameLogic

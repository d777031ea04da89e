#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

#include "gamedata/master/skills/ConfigSkillBase.h"

namespace GameLogic {

// The spin: its length, the reach of the probe line and the number of whole turns.
class ConfigSkill_Whirlwind final : public ConfigSkillBase {
public:
    static constexpr SkillType SKILL_TYPE = SkillType::Whirlwind;
    SkillType GetSkillId() const override { return SKILL_TYPE; }

    float Duration = 1.0f; // seconds
    float Radius = 2.0f;
    int32_t TotalSpinCount = 3;

    BOOST_DESCRIBE_CLASS(ConfigSkill_Whirlwind, (ConfigSkillBase), (Duration, Radius, TotalSpinCount), (), ())
};

} // namespace GameLogic

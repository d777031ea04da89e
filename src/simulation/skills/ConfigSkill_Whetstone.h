#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "gamedata/master/skills/ConfigSkillBase.h"

namespace GameLogic {

// The sharpening: its length, the attack buff's length, and the whetstone object the hero's
// animator shows.
class ConfigSkill_Whetstone final : public ConfigSkillBase {
public:
    static constexpr SkillType SKILL_TYPE = SkillType::Whetstone;
    SkillType GetSkillId() const override { return SKILL_TYPE; }

    float Duration = 0.5f; // seconds
    float WaitBeforeMoving = 0.3f;
    float ObjectDuration = 0.6f;
    float BuffDuration = 5.0f;
    std::string ObjectPath = "Templates/Character/Skill/Skill_Whetstone_Object";

    BOOST_DESCRIBE_CLASS(ConfigSkill_Whetstone, (ConfigSkillBase),
                         (Duration, WaitBeforeMoving, ObjectDuration, BuffDuration, ObjectPath), (), ())
};

} // namespace GameLogic

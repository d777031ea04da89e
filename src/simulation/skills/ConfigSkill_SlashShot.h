#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

#include "gamedata/master/skills/ConfigSkillBase.h"

namespace GameLogic {

// The projectile it sends and how long the character stands after the shot.
class ConfigSkill_SlashShot final : public ConfigSkillBase {
public:
    static constexpr SkillType SKILL_TYPE = SkillType::SlashShot;
    SkillType GetSkillId() const override { return SKILL_TYPE; }

    float WaitBeforeMoving = 0.5f; // seconds
    // A ProjectileId value.
    int32_t ProjectileId = 0;

    BOOST_DESCRIBE_CLASS(ConfigSkill_SlashShot, (ConfigSkillBase), (WaitBeforeMoving, ProjectileId), (), ())
};

} // namespace GameLogic

/*
 * Holds the duration setting of the Huge skill and ties it to its skill type for the typed lookup.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

#include "gamedata/master/skills/ConfigSkillBase.h"

namespace GameLogic {

// How long the character stays huge.
class ConfigSkill_Huge final : public ConfigSkillBase {
public:
    static constexpr SkillType SKILL_TYPE = SkillType::Huge;
    SkillType GetSkillId() const override { return SKILL_TYPE; }

    float Duration = 5.0f; // seconds

    // Reflection sees only the members listed here, so a new field must be added.
    BOOST_DESCRIBE_CLASS(ConfigSkill_Huge, (ConfigSkillBase), (Duration), (), ())
};

} // namespace GameLogic

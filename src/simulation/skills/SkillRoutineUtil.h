#pragma once
#include "engine/Math.h"
#include "gamedata/master/skills/SkillType.h"

namespace GameLogic {

class CharacterInstance;
class ICharacterInstance;
class ISkill;

// What the six skill routines share: their damage, their hits and standing still.
class SkillRoutineUtil {
public:
    // The skill damage: the character's attack (buffs included) times the damage rate of its
    // instance of the type; 0 without an instance.
    static double SkillDamage(const CharacterInstance& character, SkillType type);
    // One hit of the damage rule with the character as source and damage type Skill.
    static void SkillHit(CharacterInstance& character, ICharacterInstance& target, double damage, const ISkill* skill);
    // Velocity zero, facing kept.
    static void StandStill(CharacterInstance& character);
    // The point with its height replaced.
    static engine::Vector3 AtHeight(engine::Vector3 point, float height) { return {point.x, height, point.z}; }
};

} // namespace GameLogic

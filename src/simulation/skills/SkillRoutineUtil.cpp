/*
 * Small helpers that turn a character's attack and skill instance into damage, and forward hits
 * and stops to the gameplay commands. They hold no state, so a routine may call them in any order
 * and at any frame.
 */
#include "simulation/skills/SkillRoutineUtil.h"

#include "gameplay/records/DamageType.h"
#include "gameplay/commands/combat/CmdDealDamageToCharacter.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/skills/SkillInstance.h"

namespace GameLogic {

double SkillRoutineUtil::SkillDamage(const CharacterInstance& character, SkillType type) {
    const SkillInstance* instance = character.GetSkillInstance(type);
    // With an attack of 200 and a rate of 1.5 this gives 300. A type without an instance gives 0
    // rather than an error.
    return instance ? character.GetAttack() * instance->GetDamageRate() : 0.0;
}

void SkillRoutineUtil::SkillHit(CharacterInstance& character, ICharacterInstance& target, double damage,
                                const ISkill* skill) {
    CmdDealDamageToCharacter::ExecuteStatic(&character, &target, damage, DamageType::Skill, skill);
}

void SkillRoutineUtil::StandStill(CharacterInstance& character) {
    CmdSetCharacterVelocityAndFacing::ExecuteStatic(&character, engine::Vector3::Zero(), character.Facing());
}

} // namespace GameLogic

/*
 * Small helpers for skill routines: work out a skill's damage, deal it, and halt the character,
 * the last two through commands.
 */
#include "simulation/SkillRoutineUtil.h"

#include "gameplay/DamageType.h"
#include "gameplay/commands/CmdDealDamageToCharacter.h"
#include "gameplay/commands/CmdSetCharacterVelocityAndFacing.h"
#include "simulation/CharacterInstance.h"
#include "simulation/SkillInstance.h"

namespace GameLogic {

// An attack of 200 and a damage rate of 1.5 give 300; a skill the character lacks gives 0.
double SkillRoutineUtil::SkillDamage(const CharacterInstance& character, SkillType type) {
    const SkillInstance* instance = character.GetSkillInstance(type);
    return instance ? character.GetAttack() * instance->GetDamageRate() : 0.0;
}

void SkillRoutineUtil::SkillHit(CharacterInstance& character, ICharacterInstance& target, double damage, const ISkill* skill) {
    CmdDealDamageToCharacter::ExecuteStatic(&character, &target, damage, DamageType::Skill, skill);
}

// Passing the current facing back in means only the velocity changes.
void SkillRoutineUtil::StandStill(CharacterInstance& character) {
    CmdSetCharacterVelocityAndFacing::ExecuteStatic(&character, engine::Vector3::Zero(), character.Facing());
}

} // namespace GameLogic

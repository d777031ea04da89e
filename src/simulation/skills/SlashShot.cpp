/*
 * Fires one projectile at the moment the routine starts, then holds the character still for a
 * configured time. Damage, position and direction are read once, before the wait, so later changes
 * to the character do not alter the launch. A missing configuration ends the routine before
 * anything happens.
 */
#include "simulation/skills/SlashShot.h"

#include "engine/Log.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/IProjectileLauncher.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_SlashShot.h"
#include "simulation/skills/SkillInstance.h"
#include "simulation/skills/SkillRoutineUtil.h"

namespace GameLogic {

engine::Routine SlashShot::ExecuteRoutine(CharacterInstance& character, int, SkillExecutionStats&) {
    const auto config = ConfigSkill::GetData<ConfigSkill_SlashShot>();
    if (!config) {
        engine::Log::Error("SlashShot: no skill configuration");
        co_return;
    }
    const double damage = SkillRoutineUtil::SkillDamage(character, SkillType::SlashShot);
    // Only the height is replaced; the shot starts at the body's own ground position.
    const engine::Vector3 spawnPoint = SkillRoutineUtil::AtHeight(character.BodyPosition(), SPAWN_HEIGHT);
    if (IProjectileLauncher* launcher = Binder::ProjectileLauncher())
        launcher->LaunchStraightProjectile(character, spawnPoint, character.Facing().Normalized(),
                                           static_cast<ProjectileId>(config->ProjectileId), damage, DamageType::Skill,
                                           character.GetSkillInstance(SkillType::SlashShot));
    else
        engine::Log::Error("SlashShot: no projectile launcher for " + character.Id());
    // Reached with or without a launcher, so a missing launcher costs the shot but not the pause.
    SkillRoutineUtil::StandStill(character);
    co_await TimeUtil::WaitForFixedSeconds(config->WaitBeforeMoving);
}

} // namespace GameLogic

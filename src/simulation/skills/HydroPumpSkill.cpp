/*
 * Runs the water stream as a frame-by-frame routine. After halting the character it takes the
 * damage, the spawn point and the timings once, then loops with one timer for the whole stream and
 * one for the gap between shots. Position and damage stay fixed for the stream, while the facing
 * is read again for each shot.
 */
#include "simulation/skills/HydroPumpSkill.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/IProjectileLauncher.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_HydroPump.h"
#include "simulation/skills/SkillInstance.h"
#include "simulation/skills/SkillRoutineUtil.h"

namespace GameLogic {

float HydroPumpSkill::ShotCount(float waterTime, float shotInterval) {
    // A water time of 1.1 with an interval of 0.5 gives 2.2, so 2 shots; an interval of 0 or less
    // gives 1 and avoids the division.
    const float count = shotInterval > 0.0f ? std::floor(waterTime / shotInterval) : 1.0f;
    return count >= 1.0f ? count : 1.0f;
}

engine::Routine HydroPumpSkill::ExecuteRoutine(CharacterInstance& character, int, SkillExecutionStats&) {
    const auto config = ConfigSkill::GetData<ConfigSkill_HydroPump>();
    if (!config) {
        engine::Log::Error("HydroPump: no skill configuration");
        co_return;
    }
    SkillRoutineUtil::StandStill(character);
    co_await engine::NextFrame{};

    const double damage = SkillRoutineUtil::SkillDamage(character, SkillType::HydroPump);
    const engine::Vector3 spawnPoint = SkillRoutineUtil::AtHeight(character.BodyPosition(), SPAWN_HEIGHT);
    const SkillInstance* setUp = character.GetSkillInstance(SkillType::HydroPump);
    const float buildupTime = setUp ? setUp->GetBuildupTime() : 0.0f;
    // The build-up is only subtracted here, not waited for: a Duration of 2.8 with a build-up of
    // 0.8 leaves 2 seconds of water.
    const float waterTime = config->Duration - buildupTime;
    const float shotInterval = config->ShotInterval;
    ManualTimer totalTimer(waterTime);
    ManualTimer shotTimer(shotInterval);
    shotTimer.end(); // the first shot leaves at once
    const double damagePerShot = damage / static_cast<double>(ShotCount(waterTime, shotInterval));

    for (;;) {
        // Tested before the shot, so nothing leaves once the water time has run out.
        if (totalTimer.Idle() || totalTimer.timeRemaining() <= 0.0f) co_return;
        if (shotTimer.Idle()) {
            // Looked up per shot: the skills can be reassigned while the water flows.
            const SkillInstance* instance = character.GetSkillInstance(SkillType::HydroPump);
            if (IProjectileLauncher* launcher = Binder::ProjectileLauncher())
                launcher->LaunchStraightProjectile(character, spawnPoint, character.Facing().Normalized(),
                                                   ProjectileId::HydroPumpWater, damagePerShot, DamageType::Skill,
                                                   instance);
            else
                engine::Log::Error("HydroPump: no projectile launcher for " + character.Id());
            // Restarted even when no launcher was found, which limits the error line to one per
            // interval instead of one per frame.
            shotTimer.set(shotInterval);
        }
        const float dt = engine::Time::deltaTime();
        // Both timers advance by the same frame time, so they stay in step.
        shotTimer.tick(dt);
        totalTimer.tick(dt);
        co_await engine::NextFrame{};
    }
}

} // namespace GameLogic

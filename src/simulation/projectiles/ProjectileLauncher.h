#pragma once
#include "gameplay/systems/IProjectileLauncher.h"

namespace GameLogic {

// Launches shots from the run's projectile pool: a curved ranged basic attack with the row of
// the shooter's projectile, or a straight shot for a skill.
class ProjectileLauncher final : public IProjectileLauncher {
public:
    ProjectileInstance* LaunchRangedProjectile(ICharacterInstance& owner, engine::Vector3 spawnPoint,
                                               engine::Vector3 targetPoint, float curveHeight,
                                               ProjectileId projectileId, double damagePerHit) override;
    ProjectileInstance* LaunchStraightProjectile(ICharacterInstance& owner, engine::Vector3 spawnPoint,
                                                 engine::Vector3 direction, ProjectileId projectileId,
                                                 double damagePerHit, DamageType damageType,
                                                 const ISkill* skill) override;

    // An active projectile taken from the run's pool; null (logged) without a pool.
    static ProjectileInstance* TakeFromPool();
};

} // namespace GameLogic

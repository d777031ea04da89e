#include "simulation/ProjectileLauncher.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "simulation/ProjectileInstance.h"
#include "simulation/ProjectileSystem.h"

namespace GameLogic {

ProjectileInstance* ProjectileLauncher::TakeFromPool() {
    IObjectPool<ProjectileInstance>* pool = Binder::ProjectilePool();
    std::shared_ptr<ProjectileInstance> projectile = pool ? pool->getObject() : nullptr;
    if (!projectile || projectile->IsDestroyed()) {
        engine::Log::Error("ProjectileLauncher: no projectile pool to take a projectile from");
        return nullptr;
    }
    projectile->gameObject()->SetActive(true);
    return projectile.get();
}

ProjectileInstance* ProjectileLauncher::LaunchRangedProjectile(ICharacterInstance& owner, engine::Vector3 spawnPoint,
                                                               engine::Vector3 targetPoint, float curveHeight,
                                                               ProjectileId projectileId, double damagePerHit) {
    const auto properties =
        ProjectileSystem::GetProjectileProperties(projectileId, damagePerHit, DamageType::Ranged, nullptr);
    if (!properties) return nullptr;
    ProjectileInstance* projectile = TakeFromPool();
    if (projectile) projectile->spawnUsingCurve(&owner, spawnPoint, targetPoint, curveHeight, *properties);
    return projectile;
}

ProjectileInstance* ProjectileLauncher::LaunchStraightProjectile(ICharacterInstance& owner, engine::Vector3 spawnPoint,
                                                         engine::Vector3 direction, ProjectileId projectileId,
                                                         double damagePerHit, DamageType damageType,
                                                         const ISkill* skill) {
    const auto properties = ProjectileSystem::GetProjectileProperties(projectileId, damagePerHit, damageType, skill);
    if (!properties) return nullptr;
    ProjectileInstance* projectile = TakeFromPool();
    if (projectile) projectile->spawn(&owner, spawnPoint, direction, *properties);
    return projectile;
}

} // namespace GameLogic

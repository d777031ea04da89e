#include "simulation/ProjectileLauncher.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "gameplay/ICharacterInstance.h"
#include "simulation/ProjectileInstance.h"
#include "simulation/ProjectileSystem.h"
#include "simulation/SkillInstance.h"

namespace GameLogic {
namespace {

// The shooter's own hold on the skill, which the shot shares for its flight; none (logged) for
// a skill the shooter does not have.
std::shared_ptr<const ISkill> HeldSkill(const ICharacterInstance& owner, const ISkill* skill) {
    if (!skill) return nullptr;
    if (const auto* instance = dynamic_cast<const SkillInstance*>(skill))
        if (std::shared_ptr<SkillInstance> held = owner.FindSkillInstance(instance->GetSkillType());
            held.get() == instance)
            return held;
    engine::Log::Error("ProjectileLauncher: the shot's skill is not one of " + owner.Id() +
                       "'s skills; it flies without one");
    return nullptr;
}

} // namespace

ProjectileInstance* ProjectileLauncher::TakeFromPool() {
    IObjectPool<ProjectileInstance>* pool = Binder::ProjectilePool();
    if (!pool) {
        engine::Log::Error("ProjectileLauncher: no projectile pool to take a projectile from");
        return nullptr;
    }
    std::shared_ptr<ProjectileInstance> projectile = pool->getObject();
    // A shot destroyed while pooled (its scene object went with a scene) cannot fly again. It
    // goes back only once a live one is in hand, so that the pool does not hand it out at once
    // again; the pool then still accounts for every object it made.
    std::vector<std::shared_ptr<ProjectileInstance>> destroyed;
    while (projectile && projectile->IsDestroyed()) {
        destroyed.push_back(std::move(projectile));
        projectile = pool->getObject();
    }
    if (!destroyed.empty())
        engine::Log::Error("ProjectileLauncher: the projectile pool handed out " + std::to_string(destroyed.size()) +
                           " destroyed projectile(s); they go back to the pool and a live one is taken");
    for (const auto& gone : destroyed) pool->returnObject(gone.get());
    if (!projectile) {
        engine::Log::Error("ProjectileLauncher: the projectile pool gave no projectile");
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
    if (!projectile) return nullptr;
    projectile->spawnUsingCurve(&owner, spawnPoint, targetPoint, curveHeight, *properties);
    return projectile->IsLaunched() ? projectile : nullptr;
}

ProjectileInstance* ProjectileLauncher::LaunchStraightProjectile(ICharacterInstance& owner, engine::Vector3 spawnPoint,
                                                         engine::Vector3 direction, ProjectileId projectileId,
                                                         double damagePerHit, DamageType damageType,
                                                         const ISkill* skill) {
    const auto properties =
        ProjectileSystem::GetProjectileProperties(projectileId, damagePerHit, damageType, HeldSkill(owner, skill));
    if (!properties) return nullptr;
    ProjectileInstance* projectile = TakeFromPool();
    if (!projectile) return nullptr;
    projectile->spawn(&owner, spawnPoint, direction, *properties);
    return projectile->IsLaunched() ? projectile : nullptr;
}

} // namespace GameLogic

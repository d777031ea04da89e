/*
 * Turns a request to shoot into a projectile in flight. Both launch methods take the same path:
 * the shot's properties are built from its table row, a live instance is taken from the pool and
 * made active, and the properties are moved into it as it spawns. A step that fails ends the
 * launch with a null result. The properties come first on purpose: with an unknown id, a shot
 * already taken would stay active and outside its pool.
 */
#include "simulation/projectiles/ProjectileLauncher.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "simulation/projectiles/ProjectileInstance.h"
#include "simulation/projectiles/ProjectileSystem.h"
#include "simulation/skills/SkillInstance.h"

namespace GameLogic {
namespace {

// The shooter's own hold on the skill, which the shot shares for its flight; none (logged) for
// a skill the shooter does not have.
std::shared_ptr<const ISkill> HeldSkill(const ICharacterInstance& owner, const ISkill* skill) {
    // A shot without a skill is a normal case, so null passes without the error logged below.
    if (!skill) return nullptr;
    // The caller has only a raw pointer, so the owning one is looked up on the shooter by skill
    // type. The identity check matters: if the shooter now holds another instance of that type,
    // sharing it would make the hit with a different skill.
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
    // A shot destroyed while pooled (its scene object went with a scene) cannot fly again: the
    // pool drops it, or it would be handed out first again at every later launch.
    size_t discarded = 0;
    while (projectile && projectile->IsDestroyed()) {
        pool->discardObject(projectile);
        ++discarded;
        projectile = pool->getObject();
    }
    if (discarded > 0)
        engine::Log::Error("ProjectileLauncher: the projectile pool handed out " + std::to_string(discarded) +
                           " destroyed projectile(s); the pool drops them and a live one is taken");
    if (!projectile) {
        engine::Log::Error("ProjectileLauncher: the projectile pool gave no projectile");
        return nullptr;
    }
    // Pooled shots wait inactive, so the object is switched on here, before the launch methods
    // call spawn.
    projectile->gameObject()->SetActive(true);
    return projectile.get();
}

ProjectileInstance* ProjectileLauncher::LaunchRangedProjectile(ICharacterInstance& owner, engine::Vector3 spawnPoint,
                                                               engine::Vector3 targetPoint, float curveHeight,
                                                               ProjectileId projectileId, double damagePerHit) {
    auto properties =
        ProjectileSystem::GetProjectileProperties(projectileId, damagePerHit, DamageType::Ranged, nullptr);
    if (!properties) return nullptr;
    ProjectileInstance* projectile = TakeFromPool();
    if (!projectile) return nullptr;
    projectile->spawnUsingCurve(&owner, spawnPoint, targetPoint, curveHeight, std::move(*properties));
    // The spawn call can refuse the owner and send the shot back to its pool. Returning null then
    // keeps the caller from holding a pooled shot that a later launch may reuse.
    return projectile->IsLaunched() ? projectile : nullptr;
}

ProjectileInstance* ProjectileLauncher::LaunchStraightProjectile(ICharacterInstance& owner, engine::Vector3 spawnPoint,
                                                                 engine::Vector3 direction, ProjectileId projectileId,
                                                                 double damagePerHit, DamageType damageType,
                                                                 const ISkill* skill) {
    auto properties =
        ProjectileSystem::GetProjectileProperties(projectileId, damagePerHit, damageType, HeldSkill(owner, skill));
    if (!properties) return nullptr;
    ProjectileInstance* projectile = TakeFromPool();
    if (!projectile) return nullptr;
    projectile->spawn(&owner, spawnPoint, direction, std::move(*properties));
    return projectile->IsLaunched() ? projectile : nullptr;
}

} // namespace GameLogic

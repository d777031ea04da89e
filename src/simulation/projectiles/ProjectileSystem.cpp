/*
 * Joins a projectile's table row with the damage, damage type and skill of one hit, giving the
 * value that a launch moves into its shot.
 */
#include "simulation/projectiles/ProjectileSystem.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/master/skills/Projectile.h"
#include "gameplay/Binder.h"

namespace GameLogic {

std::optional<ProjectileInstance::ProjectileProperties> ProjectileSystem::GetProjectileProperties(
    ProjectileId projectileId, double damagePerHit, DamageType damageType, std::shared_ptr<const ISkill> skill) {
    // A missing master, a missing table and a missing row all end in the same logged, empty
    // result.
    const GameLogic::Master* master = Binder::Master();
    const Projectile* table = master ? master->GetTable<Projectile>() : nullptr;
    const auto row = table ? table->GetData(projectileId) : nullptr;
    if (!row) {
        engine::Log::Error("ProjectileSystem: no projectile row for id " +
                           std::to_string(static_cast<int32_t>(projectileId)));
        return std::nullopt;
    }
    return ProjectileInstance::ProjectileProperties(*row, damagePerHit, damageType, std::move(skill));
}

// The cast does not check the number; an id without a row is caught by the lookup in the other
// overload.
std::optional<ProjectileInstance::ProjectileProperties> ProjectileSystem::GetProjectileProperties(
    int32_t projectileId, double damagePerHit, DamageType damageType, std::shared_ptr<const ISkill> skill) {
    return GetProjectileProperties(static_cast<ProjectileId>(projectileId), damagePerHit, damageType, std::move(skill));
}

} // namespace GameLogic

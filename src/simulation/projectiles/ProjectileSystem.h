#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "gamedata/master/skills/ProjectileId.h"
#include "gameplay/records/DamageType.h"
#include "simulation/projectiles/ProjectileInstance.h"

namespace GameLogic {

class ISkill;

// Builds what a shot carries from the projectile table; there is no system object.
class ProjectileSystem {
public:
    ProjectileSystem() = delete;

    // The row of the id with the hit's damage, kind and skill; none (logged) when the table has
    // no such row.
    static std::optional<ProjectileInstance::ProjectileProperties> GetProjectileProperties(
        ProjectileId projectileId, double damagePerHit, DamageType damageType, std::shared_ptr<const ISkill> skill);
    static std::optional<ProjectileInstance::ProjectileProperties> GetProjectileProperties(
        int32_t projectileId, double damagePerHit, DamageType damageType, std::shared_ptr<const ISkill> skill);
};

} // namespace GameLogic

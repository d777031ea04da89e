#pragma once
#include "engine/Math.h"
#include "gamedata/master/skills/ProjectileId.h"
#include "gameplay/records/DamageType.h"

namespace GameLogic {

class ICharacterInstance;
class ISkill;
class ProjectileInstance;

// Sends the projectiles of ranged basic attacks and of skills; the dungeon simulation, which owns the
// projectiles, registers it.
class IProjectileLauncher {
public:
    virtual ~IProjectileLauncher() = default;
    // Takes a projectile from the run's pool, activates it and launches it for the owner from the
    // spawn point towards the target point along a curve of that height, as a ranged hit of that
    // kind and damage without skill. Null when none could be launched.
    virtual ProjectileInstance* LaunchRangedProjectile(ICharacterInstance& owner, engine::Vector3 spawnPoint,
                                                       engine::Vector3 targetPoint, float curveHeight,
                                                       ProjectileId projectileId, double damagePerHit) = 0;
    // Takes a projectile from the run's pool, activates it and launches it straight for the owner
    // from the spawn point along the direction (a unit vector) with the row of the id, as a hit of
    // that kind and damage carrying the skill (or none). Null when none could be launched.
    virtual ProjectileInstance* LaunchStraightProjectile(ICharacterInstance& /*owner*/, engine::Vector3 /*spawnPoint*/,
                                                         engine::Vector3 /*direction*/, ProjectileId /*projectileId*/,
                                                         double /*damagePerHit*/, DamageType /*damageType*/,
                                                         const ISkill* /*skill*/) {
        return nullptr;
    }
};

} // namespace GameLogic

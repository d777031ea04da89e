#include "simulation/ProjectileSystem.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/master/Projectile.h"
#include "gameplay/Binder.h"

namespace GameLogic {
namespace {

// The master's projectile table. Every shot asks for it, and the look-up by class compares the
// class names of the tables before it; the last answer is kept and accepted again while the same
// table object is still in the master's list and still of that class.
const Projectile* ProjectileTable(const Master& master) {
    static const Projectile* s_table = nullptr;
    if (s_table)
        for (const auto& table : master.List)
            if (table.get() == s_table && typeid(*table) == typeid(Projectile)) return s_table;
    s_table = master.GetTable<Projectile>();
    return s_table;
}

} // namespace

std::optional<ProjectileInstance::ProjectileProperties> ProjectileSystem::GetProjectileProperties(
    ProjectileId projectileId, double damagePerHit, DamageType damageType, std::shared_ptr<const ISkill> skill) {
    const GameLogic::Master* master = Binder::Master();
    const Projectile* table = master ? ProjectileTable(*master) : nullptr;
    const auto row = table ? table->GetData(projectileId) : nullptr;
    if (!row) {
        engine::Log::Error("ProjectileSystem: no projectile row for id " +
                           std::to_string(static_cast<int32_t>(projectileId)));
        return std::nullopt;
    }
    return ProjectileInstance::ProjectileProperties(*row, damagePerHit, damageType, std::move(skill));
}

std::optional<ProjectileInstance::ProjectileProperties> ProjectileSystem::GetProjectileProperties(
    int32_t projectileId, double damagePerHit, DamageType damageType, std::shared_ptr<const ISkill> skill) {
    return GetProjectileProperties(static_cast<ProjectileId>(projectileId), damagePerHit, damageType, std::move(skill));
}

} // namespace GameLogic

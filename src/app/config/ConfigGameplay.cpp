/*
 * Answers three separate questions for a dungeon run: which parameters a weapon type has, where a
 * ranged projectile starts and ends, and how hard a boss is for the hero. Only the weapon lookup
 * keeps state, a table cached in a static member; the other results depend on their arguments
 * alone.
 */
#include "app/config/ConfigGameplay.h"

#include <cmath>

#include "engine/Transform.h"

namespace App {
namespace {
constexpr std::string_view kWeaponTypeParameterPath = "DataAssets/WeaponTypeParameter";
}

const WeaponTypeParameter::Data* ConfigGameplay::GetWeaponTypeParameterData(int weaponType) {
    if (!WEAPON_TYPE_PARAMETER) {
        // A missing or bad asset is kept as a table without a list: logged once, not at every lookup.
        WEAPON_TYPE_PARAMETER = WeaponTypeParameter::Load(kWeaponTypeParameterPath);
        if (!WEAPON_TYPE_PARAMETER) WEAPON_TYPE_PARAMETER = std::make_shared<const WeaponTypeParameter>();
    }
    return WEAPON_TYPE_PARAMETER->GetData(weaponType);
}

float ConfigGameplay::GetCharacterVisualScale(bool isBoss) { return isBoss ? 1.75f : 1.0f; }

ConfigGameplay::ProjectileSetup ConfigGameplay::GetRangedCharacterProjectileSetup(
    const engine::Transform& sourceBody, std::optional<engine::Vector3> viewProjectileSpawnpoint, bool sourceIsBoss,
    engine::Vector3 targetWorldPt) {
    const engine::Vector3 bodyPos = sourceBody.position();
    // Height is dropped before normalizing, so a target above or below does not tilt the direction
    // or shorten its horizontal part.
    engine::Vector3 d{targetWorldPt.x - bodyPos.x, 0.0f, targetWorldPt.z - bodyPos.z};
    d = d.Normalized();
    engine::Vector3 o = viewProjectileSpawnpoint.value_or(engine::Vector3{0.0f, 1.5f, 1.5f});
    o = o * GetCharacterVisualScale(sourceIsBoss);
    ProjectileSetup s;
    // One step towards the target and one step back along the body's own axis cancel when the body
    // faces the target, leaving just the rotated offset. For a boss the default offset of 1.5 up
    // and forward becomes 2.625.
    s.spawnPoint =
        bodyPos + d + sourceBody.TransformDirection(engine::Vector3{0, 0, -1}) + sourceBody.TransformDirection(o);
    s.targetPoint = engine::Vector3{targetWorldPt.x, 1.5f, targetWorldPt.z};
    s.curveHeight = 0;
    return s;
}

int ConfigGameplay::BossDifficultyForRatio(double ratio) {
    // Single-precision thresholds compared in double precision.
    if (ratio <= static_cast<double>(0.49f)) return BOSS_DIFFICULTY_ID_VERY_HARD;
    if (ratio <= static_cast<double>(0.79f)) return BOSS_DIFFICULTY_ID_HARD;
    // The bands are tested in rising order and include their upper bound, so a ratio of 1.0 passes
    // the first two tests and gives 3.
    if (ratio <= static_cast<double>(1.2f)) return BOSS_DIFFICULTY_ID_NORMAL;
    if (ratio <= static_cast<double>(1.59f)) return BOSS_DIFFICULTY_ID_EASY;
    return BOSS_DIFFICULTY_ID_VERY_EASY;
}

int ConfigGameplay::CalculateBossDifficulty(bool hasActiveDungeon, const DifficultyStats& hero,
                                            const DifficultyStats& boss) {
    if (!hasActiveDungeon) return BOSS_DIFFICULTY_ID_VERY_HARD;
    // Each power is the share of the other side's life removed per unit of time. Hero 10 x 1
    // against life 100 and boss 5 x 1 against life 50 both give 0.1, so the ratio is 1 and the
    // difficulty normal.
    const double heroPower = hero.attack * hero.attackSpeed / boss.maxLife;
    const double bossPower = boss.attack * boss.attackSpeed / hero.maxLife;
    return BossDifficultyForRatio(heroPower / bossPower);
}

} // namespace App

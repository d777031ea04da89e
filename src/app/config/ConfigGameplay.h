#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "app/config/WeaponTypeParameter.h"
#include "engine/Math.h"
#include "foundation/tweens_and_curves/Easing.h"

namespace engine {
class Transform;
}

namespace App {

// The tuning constants of a dungeon run. Distances are world units, times seconds.
class ConfigGameplay {
public:
    // Resource paths and scene roots.
    static constexpr std::string_view UNIT_RESOURCE_PATH =
        "Unit"; // "{0}/model_{1}", "tobble" for group 1, else "fennit"
    static constexpr std::string_view ENEMY_RESOURCE_PATH = "Enemy";   // "{0}/model_enemy_{1}"
    static constexpr std::string_view BOSS_RESOURCE_PATH = "Boss";     // "{0}/model_boss_{1}"
    static constexpr std::string_view WEAPON_RESOURCE_PATH = "Weapon"; // "{0}/model_weapon_{1}"
    static constexpr std::string_view ARMOR_RESOURCE_PATH = "Armor";   // "{0}/model_armor_{1}"
    static constexpr std::string_view INTERRUPT_DATA_PATH = "InterruptData/InterruptData";
    static constexpr std::string_view LAYOUT_ROOT = "LayoutRoot";
    static constexpr std::string_view SPAWNPOINT_ROOT = "SpawnpointRoot";

    // Combat, health and movement.
    static constexpr float DEFAULT_NORMALIZED_HP_AFTER_REVIVE = 0.5f;
    static constexpr float PASSIVE_HP_REGEN_PROXIMITY_THRESHOLD = 9.0f;
    static constexpr float PASSIVE_HP_REGEN_TICK_INTERVAL = 0.2f;
    static constexpr float PASSIVE_HP_REGEN_PCT_PER_TICK = 0.1f;
    static constexpr double ATTRIBUTE_ADVANTAGE_RATE = 1.5;
    static constexpr double ATTRIBUTE_DISADVANTAGE_RATE = 0.8;
    static constexpr float ATTACKS_PER_SECOND_CAP = 6.0f;
    static constexpr float HERO_SKILL_COOLDOWN_MIN = 1.0f;
    static constexpr float HERO_SKILL_COOLDOWN_MAX = 600.0f;
    static constexpr float TELEPORT_DISTANCE_THRESHOLD = 12.0f;
    static constexpr float DEFAULT_PUSH_FORCE = 10.0f;
    static constexpr float REVIVE_PUSH_RADIUS = 5.0f;
    static constexpr float REVIVE_PUSH_FORCE = 25.0f;
    static constexpr float CHARACTER_FULLSPEED_ACCELERATION_TIMER = 0.18f;
    static constexpr Easing::Function CHARACTER_FULLSPEED_ACCELERATION_EASING = Easing::Function::IN_CUBIC;
    static constexpr float ROTATION_STEERING_THRESHOLD = 0.9f;
    static constexpr float CHARACTER_MELEE_ATTACK_DESTRUCTIBLE_HIT_RADIUS = 2.25f;
    static constexpr float RECOVERY_MEDICINE_HEALING_RATE = 0.25f;
    static constexpr float SLOW_DOWN_RATE = 0.5f;
    static constexpr float STUN_DURATION = 2.0f;
    static constexpr float SLOW_DURATION = 5.0f;
    static constexpr engine::Color STUN_MATERIAL_COLOR{0.08235294f, 0.84705883f, 1.0f, 1.0f};
    static constexpr engine::Color SLOW_MATERIAL_COLOR{0.0f, 1.0f, 1.0f, 1.0f};

    // Spawning, floors and bosses.
    // Replaced at the start of every run by the dungeon row's rare-enemy probability.
    static inline float SPAWN_RARE_ENEMY_PROBABILITY = 0.2f;
    static constexpr float BOSS_SPAWN_POINT_MIN_DISTANCE = 10.0f;
    static constexpr float SPAWN_ENTRY_START_SCALE = 0.5f;
    static constexpr float SPAWN_ENTRY_DURATION = 0.5f;
    static constexpr float DEATH_ENTRY_DURATION = 0.5f;
    static constexpr float DEATH_REMAIN_DURATION = 5.0f;
    static constexpr int MOB_SPAWNCOUNT_PER_SPAWNPOINT_MIN = 10;
    static constexpr int MOB_SPAWNCOUNT_PER_SPAWNPOINT_MAX = 10; // exclusive bound of the draw
    static constexpr int MOB_FLOOR_KILL_NORM = 20;
    static constexpr int ENEMY_CACHE_OBJECT_COUNT = 15;
    static constexpr int BOSS_CACHE_OBJECT_COUNT = 2;
    static constexpr int BOSS_FLOOR_INTERVAL = 3;
    static constexpr int ELITE_BOSS_FLOOR_INTERVAL = 30;
    static constexpr int BOSS_DIFFICULTY_ID_VERY_HARD = 5;
    static constexpr int BOSS_DIFFICULTY_ID_HARD = 4;
    static constexpr int BOSS_DIFFICULTY_ID_NORMAL = 3;
    static constexpr int BOSS_DIFFICULTY_ID_EASY = 2;
    static constexpr int BOSS_DIFFICULTY_ID_VERY_EASY = 1;

    // AI.
    static constexpr float AGGRO_RANGE_IDLE = 10.0f;
    static constexpr float AI_UPDATE_INTERVAL = 0.0666666f;
    static constexpr float MAX_MONSER_PURSUIT_PATH_LENGTH = 20.0f;
    static constexpr float ENEMY_PLAYER_SEARCH_DISTANCE = 15.0f;

    // Super frenzy.
    static constexpr float SUPER_FRENZY_TIMER_SECOND = 30.0f;
    static constexpr int SUPER_FRENZY_RETIREMENT_BOOST_MOB_SIZE = 8;
    static constexpr float SUPER_FRENZY_SKILL_COOLDOWN_MODIFIER = -0.66f;
    static constexpr int SUPER_FRENZY_ENABLED_FLOOR = 20;

    // The weapon-type asset once loaded (a table without a list when it could not be read);
    // empty before. Emptying it makes the next lookup load the asset again.
    static inline std::shared_ptr<const WeaponTypeParameter> WEAPON_TYPE_PARAMETER;

    // The record of the weapon type from "DataAssets/WeaponTypeParameter" (loaded on first
    // use), or nullptr. The record lives as long as the program.
    static const WeaponTypeParameter::Data* GetWeaponTypeParameterData(int weaponType);

    // 1.75 for a boss, else 1.
    static float GetCharacterVisualScale(bool isBoss);

    struct ProjectileSetup {
        engine::Vector3 spawnPoint;
        engine::Vector3 targetPoint;
        float curveHeight = 0;
    };
    // The ranged attack's projectile placement from the source's physics body and, when its
    // view has one, the local position of the view's projectile spawnpoint.
    static ProjectileSetup GetRangedCharacterProjectileSetup(const engine::Transform& sourceBody,
                                                             std::optional<engine::Vector3> viewProjectileSpawnpoint,
                                                             bool sourceIsBoss, engine::Vector3 targetWorldPt);

    // The stats the boss difficulty compares (from the stat providers).
    struct DifficultyStats {
        double attack = 0;
        double attackSpeed = 0;
        double maxLife = 0;
    };
    // 1 (very easy) .. 5 (very hard). The caller first sets the reference boss's level to the
    // floor; without an active dungeon the result is 5.
    static int CalculateBossDifficulty(bool hasActiveDungeon, const DifficultyStats& hero, const DifficultyStats& boss);
    static int BossDifficultyForRatio(double ratio);
};

} // namespace App

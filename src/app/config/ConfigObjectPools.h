#pragma once
#include <string>
#include <unordered_map>

#include "app/config/LayerEnums.h"

namespace App {

// Initial pool sizes, read when the pools of a run are built.
class ConfigObjectPools {
public:
    // teleport 2, goblin_death 12, skill_slashshot_projectile 1, skill_slashshot_hit 8.
    static inline const std::unordered_map<PlayerView::ParticleEffectType, int, EnumValueHash>
        PERSISTENT_PARTICLE_EFFECTS{{PlayerView::ParticleEffectType{15}, 2},
                                    {PlayerView::ParticleEffectType{7}, 12},
                                    {PlayerView::ParticleEffectType{12}, 1},
                                    {PlayerView::ParticleEffectType{11}, 8}};
    // EmptyBox, BuffBox, ExplosiveBox, ResourceBox: 8 each.
    static inline const std::unordered_map<GameLogic::DungeonBoostType, int, EnumValueHash> DUNGEON_BOOSTS{
        {GameLogic::DungeonBoostType{1}, 8},
        {GameLogic::DungeonBoostType{2}, 8},
        {GameLogic::DungeonBoostType{3}, 8},
        {GameLogic::DungeonBoostType{4}, 8}};
    // Template path -> count; replaced by the run's character catalogue when it loads.
    static inline std::unordered_map<std::string, int> PERSISTENT_CHARACTER_TEMPLATES;
    static inline std::unordered_map<std::string, int> PER_CHARACTER_TEMPLATES;
};

} // namespace App

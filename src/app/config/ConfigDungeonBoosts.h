#pragma once
#include <array>

#include "app/config/LayerEnums.h"

namespace App {

// Dungeon-boost box settings.
class ConfigDungeonBoosts {
public:
    static constexpr float BOX_RADIUS = 0.5f;
    // EmptyBox, BuffBox, ExplosiveBox, ResourceBox.
    static constexpr std::array<GameLogic::DungeonBoostType, 4> BOX_TYPES{
        GameLogic::DungeonBoostType{1}, GameLogic::DungeonBoostType{2}, GameLogic::DungeonBoostType{3},
        GameLogic::DungeonBoostType{4}};
    // The looks an empty box may borrow: BuffBox, ExplosiveBox, ResourceBox.
    static constexpr std::array<GameLogic::DungeonBoostType, 3> EMPTY_BOX_VIEW_POOL{
        GameLogic::DungeonBoostType{2}, GameLogic::DungeonBoostType{3}, GameLogic::DungeonBoostType{4}};

    static bool IsBox(GameLogic::DungeonBoostType type);

    // 0 below the first box floor; else floor(n x t), t = (floor - min) / (max - min) limited to
    // 0..1, then raised to at least 1, else lowered to at most n (so 1 with no spots).
    // The floors come from the registered ConfigMeta (its defaults when none is registered).
    static int GetBoxSpawnCountForFloor(int floor, int numValidSpawnpoints);
    // The form with the run's player, which the rule does not read.
    template <class TPlayer>
    static int GetBoxSpawnCountForFloor(const TPlayer& /*player*/, int floor, int numValidSpawnpoints) {
        return GetBoxSpawnCountForFloor(floor, numValidSpawnpoints);
    }
};

} // namespace App

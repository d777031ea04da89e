#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/json_and_resources/AbstractResources.h"
#include "gamedata/run/Character.h"

namespace GameLogic {

// The character prototypes of a run, by model resource key: the hero, the monsters of every
// floor band of the challenged dungeon, its rare monsters and its bosses. Building it also sets
// how many view objects of each model the dungeon view pools. Complete when constructed.
class CharacterResources : public App::AbstractResources<std::string, std::shared_ptr<Character>> {
public:
    // The hero of the run's equipment row, then the enemies, rare enemies and bosses of the
    // challenged dungeon.
    CharacterResources();

    // The hero's prototype; its model is the one persistent pool.
    void LoadUnitData(int32_t unitId);
    // The minions of the dungeon's bands (pooled 15 each).
    void LoadEnemyData(int32_t dungeonId);
    // Prototypes without a stat provider (each summoned rare monster gets its own); a model
    // already registered is passed over entirely.
    void LoadRareEnemyData(int32_t dungeonId);
    // The bosses (pooled 2 each unless their model is already pooled).
    void LoadBossData(int32_t dungeonId);

    // Registers the prototype with the radius 0.3; the first prototype of a key wins.
    void postProcess(const std::string& key, std::shared_ptr<Character> prototype);

    static constexpr float CHARACTER_RADIUS = 0.3f;
};

} // namespace GameLogic

#pragma once
#include <memory>

namespace GameLogic {
class LootTable;
}

namespace App {

// The four loot tables of the dungeon boosts. The table type belongs to the data layer above,
// so the holder is a template over it; ConfigLootTables is the game's form. Constructing one
// (which makes four empty tables) needs the complete table type, so it happens in the layers
// that have it.
template <class TLootTable> class BasicConfigLootTables {
public:
    BasicConfigLootTables()
        : DungeonBoostBoxTable(std::make_shared<TLootTable>()),
          DungeonBoostResourceBoxLootTable(std::make_shared<TLootTable>()),
          DungeonBoostBuffBoxLootTable(std::make_shared<TLootTable>()),
          DungeonBoostExplosionBoxLootTable(std::make_shared<TLootTable>()) {}

    std::shared_ptr<TLootTable> DungeonBoostBoxTable;
    std::shared_ptr<TLootTable> DungeonBoostResourceBoxLootTable;
    std::shared_ptr<TLootTable> DungeonBoostBuffBoxLootTable;
    std::shared_ptr<TLootTable> DungeonBoostExplosionBoxLootTable;
};

using ConfigLootTables = BasicConfigLootTables<GameLogic::LootTable>;

} // namespace App

#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace GameLogic {

class LootTable;

// One outcome of a loot table; drawing an item with a sub-table continues in that table.
class LootTableItem {
public:
    // The outcome's identifier; its meaning belongs to the table's user.
    std::string Id;
    // Relative chance; 0 is never drawn.
    int32_t Weight = 0;
    std::shared_ptr<LootTable> SubTable;
};

} // namespace GameLogic

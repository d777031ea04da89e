#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/loot/LootTableItem.h"
#include "gamedata/loot/LootTableType.h"

namespace GameLogic {

// A weighted list of outcomes, each of which may open a further table. A roll draws one leaf
// through the global random generator. The table remembers its items' weights on first use, so
// that a reset after NoReplacement rolls gives them back.
class LootTable {
public:
    LootTableType Type = LootTableType::Replacement;
    // In order: the order breaks ties.
    std::vector<std::shared_ptr<LootTableItem>> Items;

    void addItem(std::string id, int32_t weight);

    // The drawn leaf item, or null when every weight on the way is 0 (or a table is empty).
    std::shared_ptr<LootTableItem> roll();

    // Gives every remembered item its remembered weight; with includeSubTables, in every
    // sub-table too, recursively.
    void resetWeights(bool includeSubTables);

private:
    // Records the current weights of this table and of its sub-tables, once per table.
    void rememberWeights();

    bool m_remembered = false;
    // By identity: the item is held so that its address cannot be reused by another.
    std::vector<std::pair<std::shared_ptr<LootTableItem>, int32_t>> m_originalWeights;
};

} // namespace GameLogic

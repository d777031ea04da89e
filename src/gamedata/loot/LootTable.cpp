#include "gamedata/loot/LootTable.h"

#include <algorithm>
#include <limits>

#include "platform/Random.h"

namespace GameLogic {

void LootTable::addItem(std::string id, int32_t weight) {
    auto item = std::make_shared<LootTableItem>();
    item->Id = std::move(id);
    item->Weight = weight;
    Items.push_back(std::move(item));
}

void LootTable::rememberWeights() {
    if (m_remembered) {
        return;
    }
    m_remembered = true;
    for (const auto& item : Items) {
        if (item) {
            m_originalWeights.emplace_back(item, item->Weight);
        }
    }
    for (const auto& item : Items) {
        // A table reachable from itself would remember forever; the flag set above stops it.
        if (item && item->SubTable) {
            item->SubTable->rememberWeights();
        }
    }
}

std::shared_ptr<LootTableItem> LootTable::roll() {
    LootTable* table = this;
    // A configuration whose sub-tables lead back to a table would never end; a leaf is reached
    // within this many steps in any table that can yield one.
    for (int depth = 0; depth < 64; ++depth) {
        table->rememberWeights();
        // A negative weight is treated as 0: it can never be drawn and takes no share.
        int64_t sum = 0;
        for (const auto& item : table->Items) {
            if (item && item->Weight > 0) sum += item->Weight;
        }
        const int64_t capped = std::min<int64_t>(sum, std::numeric_limits<int32_t>::max() - 1);
        const int r = platform::Random::Global().Range(1, static_cast<int>(capped) + 1);
        std::shared_ptr<LootTableItem> chosen;
        int64_t running = 0;
        for (const auto& item : table->Items) {
            if (!item || item->Weight <= 0) continue;
            running += item->Weight;
            if (running >= r) {
                chosen = item;
                break;
            }
        }
        if (!chosen) {
            return nullptr;
        }
        if (table->Type == LootTableType::NoReplacement) {
            chosen->Weight = 0;
        }
        if (!chosen->SubTable) {
            return chosen;
        }
        table = chosen->SubTable.get();
    }
    return nullptr;
}

void LootTable::resetWeights(bool includeSubTables) {
    rememberWeights();
    for (auto& [item, weight] : m_originalWeights) {
        item->Weight = weight;
    }
    if (!includeSubTables) {
        return;
    }
    // Each table once, so that a table shared by two items (or reachable from itself) is fine.
    std::vector<LootTable*> done{this};
    std::vector<LootTable*> pending;
    for (const auto& item : Items) {
        if (item && item->SubTable) pending.push_back(item->SubTable.get());
    }
    while (!pending.empty()) {
        LootTable* table = pending.back();
        pending.pop_back();
        if (std::find(done.begin(), done.end(), table) != done.end()) continue;
        done.push_back(table);
        table->resetWeights(false);
        for (const auto& item : table->Items) {
            if (item && item->SubTable) pending.push_back(item->SubTable.get());
        }
    }
}

} // namespace GameLogic

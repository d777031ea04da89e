#pragma once
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game_server/accounts/FakeStore.h"
#include "platform/Random.h"

namespace game_server {

// What the account's shop and gacha hold beside the user tables: the lineups as the client
// sees them (with their remaining counts), the server's own roll tables, the store it checks
// receipts with and the generator its rolls draw from.
struct CommerceState {
    struct FailedPurchase {
        int64_t LineupId = 0;
        std::string ProductId;
        int64_t Reason = 0;
    };

    // "ShopLineup" rows with their "GachaSettings" and "GachaFeatures".
    boost::json::array GachaLineups;
    // By weight-rarity id: rows of "Rarity" and "Weight".
    std::map<int64_t, boost::json::array> RarityWeights;
    // By weight-equipment-group id: rows of "Kind", "EquipmentId" and "Weight".
    std::map<int64_t, boost::json::array> EquipmentGroups;
    boost::json::array ItemLineups;
    boost::json::array StoreLineups;

    FakeStore Store;
    // Seeded with a fixed value, so that a server's rolls repeat unless a test seeds it.
    platform::Random Random{1};
    // Store transactions already delivered: a receipt counts once.
    std::set<std::string> DeliveredTransactions;
    // The store lineup whose purchase was announced and not yet delivered or failed.
    std::optional<int64_t> PendingStoreLineup;
    std::vector<FailedPurchase> FailedPurchases;
    // Rolls made per gacha id.
    std::map<int64_t, int64_t> RollCounts;

    // Reads "GachaLineups.json", "ShopItemLineups.json" and "StoreItemLineups.json" of the
    // folder; a file that is missing or does not parse is logged and leaves its lineups empty.
    void Seed(const std::filesystem::path& dir);
};

} // namespace game_server

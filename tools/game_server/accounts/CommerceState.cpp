/*
 * Fills an account's shop and gacha lineups and roll tables from three JSON files. A missing or
 * malformed file, or a key that holds no array, yields an empty list, so the other files still
 * count.
 */
#include "game_server/accounts/CommerceState.h"

#include <boost/json/value.hpp>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "game_server/accounts/AccountJson.h"
#include "platform/Files.h"

namespace game_server {

namespace {

boost::json::object ReadObject(const std::filesystem::path& file) {
    auto text = platform::Files::ReadText(file);
    if (!text) {
        engine::Log::Warning("game server: " + file.filename().string() + " is missing, its lineups are empty");
        return {};
    }
    auto parsed = App::JsonUtils::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("game server: " + file.filename().string() + " is not a JSON object, its lineups are empty");
        return {};
    }
    return std::move(parsed->as_object());
}

// Returns a copy because Seed passes temporary objects, into which a reference would dangle.
boost::json::array ArrayOf(const boost::json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v && v->is_array() ? v->as_array() : boost::json::array{};
}

// Rows of {"<idKey>": id, "Rows": [...]} by id.
std::map<int64_t, boost::json::array> Tables(const boost::json::object& o, std::string_view key,
                                             std::string_view idKey) {
    // Entries that are not objects are skipped, and of two with the same id the later one's rows
    // remain.
    std::map<int64_t, boost::json::array> out;
    for (const auto& entry : ArrayOf(o, key)) {
        const auto* e = entry.if_object();
        if (!e) continue;
        out[AccountJson::IntOf(*e, idKey)] = ArrayOf(*e, "Rows");
    }
    return out;
}

} // namespace

// Replaces the lineups and roll tables only; delivered transactions, pending and failed purchases
// and roll counts stay as they are.
void CommerceState::Seed(const std::filesystem::path& dir) {
    // Read once, as three fields come from it.
    const boost::json::object gacha = ReadObject(dir / "GachaLineups.json");
    GachaLineups = ArrayOf(gacha, "ShopLineup");
    RarityWeights = Tables(gacha, "RarityWeights", "WeightRarityId");
    EquipmentGroups = Tables(gacha, "EquipmentGroups", "WeightEquipmentGroupId");
    ItemLineups = ArrayOf(ReadObject(dir / "ShopItemLineups.json"), "ShopItemLineup");
    StoreLineups = ArrayOf(ReadObject(dir / "StoreItemLineups.json"), "ShopStoreItemLineup");
}

} // namespace game_server

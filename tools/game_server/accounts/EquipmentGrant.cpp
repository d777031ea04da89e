/*
 * Appends weapon and armour rows to an account's JSON tables, counts those in the bag and formats
 * creation times. Add does not consult InBag, so any limit on the bag is up to the caller.
 */
#include "game_server/accounts/EquipmentGrant.h"

#include <ctime>

#include "game_server/accounts/AccountJson.h"

namespace game_server {

int64_t EquipmentGrant::Add(GameAccount& account, const Piece& piece, GameLogic::StorageType storage) {
    // Any kind other than 6 is stored as armour.
    const bool weapon = piece.Kind == 6;
    boost::json::object& counter = AccountJson::RowOf(account, "EquipmentDropCount");
    const char* counterKey = weapon ? "Weapon" : "Armor";
    // Each family counts apart: with weapons at 4, the next weapon gets 5 and the armour count
    // stays.
    const int64_t dropCount = AccountJson::IntOf(counter, counterKey) + 1;
    counter[counterKey] = dropCount;
    boost::json::array& list = AccountJson::ListOf(account, weapon ? "Weapons" : "Armors");
    boost::json::object row{{"Id", AccountJson::NextId(list, "Id")},
                            {"DropCount", dropCount},
                            {"StorageType", static_cast<int64_t>(storage)},
                            {"IsFavorite", false},
                            {weapon ? "WeaponId" : "ArmorId", piece.EquipmentId},
                            {"Rarity", piece.Rarity},
                            {"Level", 1},
                            {"Attribute", piece.Attribute},
                            {"IsDisabled", 0},
                            {"CreatedAt", Now()}};
    // Slots 0 to 3 become the keys ending in 1 to 4; unused slots are written too, with their
    // zeros.
    for (size_t slot = 0; slot < piece.EnchantSkillIds.size(); ++slot) {
        row["EnchantSkillId" + std::to_string(slot + 1)] = piece.EnchantSkillIds[slot];
        row["EnchantSkillRate" + std::to_string(slot + 1)] = piece.EnchantSkillRates[slot];
    }
    list.push_back(std::move(row));
    return dropCount;
}

int64_t EquipmentGrant::InBag(GameAccount& account) {
    int64_t count = 0;
    for (const char* key : {"Weapons", "Armors"})
        for (const auto& row : AccountJson::ListOf(account, key))
            if (const auto* o = row.if_object();
                o && AccountJson::IntOf(*o, "StorageType") == static_cast<int64_t>(GameLogic::StorageType::Bag))
                ++count;
    return count;
}

std::string EquipmentGrant::Now() {
    std::time_t now = std::time(nullptr);
    // gmtime_r fills this local, so threads share no static buffer. The text takes 19 characters
    // plus a terminator, which strftime leaves out of the length it returns.
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%F %T", &tm));
}

} // namespace game_server

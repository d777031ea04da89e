/*
 * Gives testers direct ways to change an account: currencies, presents, experience, equipment and
 * time. Register wraps each handler in a key check, and the handlers then edit the account's
 * tables in place and answer with the tables the client has to refresh. The four equipment
 * endpoints differ only in a weapon flag and in adding one piece or a whole master table; they
 * meet in AddPiece, which keeps the drop counter and the new row in step. Handlers that take input
 * check it before they change anything, so a refused request leaves the account's values as they
 * were.
 */
#include "game_server/endpoints/debug/DebugEndpoints.h"

#include <ctime>
#include <memory>

#include "foundation/formatting/ParseUtil.h"
#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"

namespace game_server {

namespace {

using J = AccountJson;

constexpr int64_t STORAGE_BAG = 1;

// Compares every byte, so the time taken does not tell how much of a guess was right.
bool SameKey(const std::string& a, const std::string& b) {
    // The loop below indexes both strings by the length of a, so they must be equally long.
    if (a.size() != b.size()) return false;
    // Each differing pair of bytes leaves at least one bit set in diff, and no later byte can
    // clear it.
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Reads the machine's clock; the account's FakeTime has no part in it.
std::string UtcNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    // The text is 19 characters long, as in "2024-01-31 08:05:09", and strftime's result gives the
    // string its length.
    return std::string(text, std::strftime(text, sizeof text, "%F %T", &tm));
}

GameServer::Reply Refused(std::string message) { return J::Refused(DebugEndpoints::REFUSED_CODE, std::move(message)); }

// Tells whether the master table has a row with this id. The row found belongs to the local rows,
// so only the answer leaves the function, not the pointer.
bool InMaster(const GameAccount& account, const std::string& table, std::string_view idKey, int64_t id) {
    auto rows = J::MasterRows(account, table);
    return J::FindRow(rows, idKey, id) != nullptr;
}

// A new piece in the bag with the next drop count of its family.
void AddPiece(GameAccount& account, bool weapon, int64_t id, int64_t rarity, int64_t attribute) {
    boost::json::object& counter = J::RowOf(account, "EquipmentDropCount");
    const char* family = weapon ? "Weapon" : "Armor";
    // The number comes from the counter, not from the list's length, so it goes on rising when
    // pieces leave the list. With the counter at 7 the new piece gets 8 and the counter becomes 8.
    // The dungeon sync finds a piece by its DropCount, so a number used twice would make one piece
    // overwrite another.
    const int64_t dropCount = J::IntOf(counter, family) + 1;
    counter[family] = dropCount;
    boost::json::array& pieces = J::ListOf(account, weapon ? "Weapons" : "Armors");
    // The id is worked out from the list before the new row joins it.
    pieces.push_back(boost::json::object{{"Id", J::NextId(pieces, "Id")},
                                         {"DropCount", dropCount},
                                         {"StorageType", STORAGE_BAG},
                                         {"IsFavorite", false},
                                         {weapon ? "WeaponId" : "ArmorId", id},
                                         {"Rarity", rarity},
                                         {"Level", 1},
                                         {"Attribute", attribute},
                                         {"CreatedAt", UtcNow()}});
}

// Answers with the family's full list, not just the new pieces, together with the counters that
// AddPiece raised.
GameServer::Reply Pieces(GameAccount& account, bool weapon) {
    const char* key = weapon ? "Weapons" : "Armors";
    boost::json::object user{{key, J::ListOf(account, key)},
                             {"EquipmentDropCount", J::RowOf(account, "EquipmentDropCount")}};
    return J::Ok(boost::json::object{{"User", std::move(user)}});
}

// Adds a single piece of a chosen rarity and attribute. The cheap range tests come first and the
// master lookup last; AddPiece itself checks nothing, so all its arguments must be settled here.
GameServer::Reply AddOne(const GameServer::Request& req, GameAccount& account, bool weapon) {
    auto id = J::IntField(req, weapon ? "WeaponId" : "ArmorId");
    auto rarity = J::IntField(req, "Rarity");
    auto attribute = J::IntField(req, "Attribute");
    if (!id || !rarity || !attribute) return Refused("the id, Rarity and Attribute must be integers");
    if (*rarity < 1 || *rarity > 5 || *attribute < 0 || *attribute > 3)
        return Refused("Rarity is 1..5, Attribute 0..3");
    if (!InMaster(account, weapon ? "Weapons" : "Armors", weapon ? "WeaponId" : "ArmorId", *id))
        return Refused("no such piece");
    AddPiece(account, weapon, *id, *rarity, *attribute);
    return Pieces(account, weapon);
}

// Adds one piece for each object row of the master table, all with the requested rarity and
// attribute 0. The counter rises once per piece: from 7, a table of three rows gives the drop
// counts 8, 9 and 10. An empty table adds nothing and still answers with the present list.
GameServer::Reply AddAll(const GameServer::Request& req, GameAccount& account, bool weapon) {
    auto rarity = J::IntField(req, "Rarity");
    if (!rarity || *rarity < 1 || *rarity > 5) return Refused("Rarity is 1..5");
    for (const auto& v : J::MasterRows(account, weapon ? "Weapons" : "Armors"))
        if (const auto* row = v.if_object())
            AddPiece(account, weapon, J::IntOf(*row, weapon ? "WeaponId" : "ArmorId"), *rarity, 0);
    return Pieces(account, weapon);
}

} // namespace

void DebugEndpoints::Register(GameServer& server, std::string debugKey) {
    // Without a key no endpoint is registered at all, so an empty DebugKey can never match.
    if (debugKey.empty()) return;
    // The handlers outlive this call, so they share ownership of one key instead of referring to
    // the parameter.
    const auto key = std::make_shared<const std::string>(std::move(debugKey));
    // Every handler checks the key before it reads anything else.
    auto add = [&server, key](const char* path, GameServer::Endpoint body) {
        server.SetEndpoint("POST", path,
                           [key, body = std::move(body)](const GameServer::Request& req, GameAccount& account) {
                               const std::string* sent = req.Field("DebugKey");
                               if (!sent || !SameKey(*sent, *key))
                                   return J::Refused(KEY_REFUSED_CODE, "the debug key does not match");
                               return body(req, account);
                           });
    };

    add("Debug/AddWallet", [](const GameServer::Request& req, GameAccount& account) {
        boost::json::object& wallet = J::RowOf(account, "Wallet");
        // The amounts are gathered before the wallet is touched; otherwise a bad fourth field
        // would leave the first three already added.
        std::vector<std::pair<const char*, int64_t>> amounts;
        for (const char* field : {"GoldTicket", "FreeDiamond", "PaidDiamond", "Coin"}) {
            auto amount = J::IntField(req, field);
            if (!amount) return Refused("the four amounts must be integers");
            amounts.emplace_back(field, *amount);
        }
        // Balances are written back as doubles, the number form the wallet uses elsewhere too.
        for (const auto& [field, amount] : amounts)
            wallet[field] = J::NumberOf(wallet, field) + static_cast<double>(amount);
        return J::Ok(boost::json::object{{"User", boost::json::object{{"Wallet", wallet}}}});
    });

    add("Debug/AddDebugPresent", [](const GameServer::Request&, GameAccount& account) {
        boost::json::array& presents = J::ListOf(account, "Presents");
        // Appends one unreceived present. The id is asked for anew on each call, after the earlier
        // presents have joined the list. A present that names a piece of equipment gets Rarity 1,
        // one with equipmentId 0 gets Rarity 0.
        auto present = [&](int64_t kind, int64_t equipmentId, int64_t amount) {
            presents.push_back(boost::json::object{{"Id", J::NextId(presents, "Id")},
                                                   {"UserId", account.NumericUserId()},
                                                   {"Comment", "Debug present"},
                                                   {"Kind", kind},
                                                   {"PresentObjectId", 0},
                                                   {"Amount", amount},
                                                   {"EquipmentId", equipmentId},
                                                   {"Rarity", equipmentId ? 1 : 0},
                                                   {"Attribute", 0},
                                                   {"IsReceived", false},
                                                   {"CreatedAt", UtcNow()}});
        };
        present(1, 0, 1000);
        // The first row of each master table serves as the sample piece; when the table is empty
        // or that row is not an object, the present is left out.
        const auto weapons = J::MasterRows(account, "Weapons");
        if (!weapons.empty() && weapons[0].is_object()) present(6, J::IntOf(weapons[0].as_object(), "WeaponId"), 1);
        const auto armors = J::MasterRows(account, "Armors");
        if (!armors.empty() && armors[0].is_object()) present(7, J::IntOf(armors[0].as_object(), "ArmorId"), 1);
        // The pieces are only offered in the box, so the equipment lists and counters go back
        // unchanged.
        boost::json::object user{{"Weapons", J::ListOf(account, "Weapons")},
                                 {"Armors", J::ListOf(account, "Armors")},
                                 {"EquipmentDropCount", J::RowOf(account, "EquipmentDropCount")},
                                 {"Presents", presents}};
        return J::Ok(boost::json::object{{"User", std::move(user)}});
    });

    add("Debug/AddUnitExp", [](const GameServer::Request& req, GameAccount& account) {
        auto unitId = J::IntField(req, "UnitId");
        auto exp = J::IntField(req, "Exp");
        // An Exp of 0 is allowed and only works the level out again.
        if (!unitId || !exp || *exp < 0) return Refused("UnitId and a non-negative Exp are needed");
        boost::json::object* unit = J::FindRow(J::ListOf(account, "Units"), "UnitId", *unitId);
        if (!unit) return Refused("no such unit");
        // The unit's Exp is a running total, and the level table is compared with that total, not
        // with the amount just added.
        const double total = J::NumberOf(*unit, "Exp") + static_cast<double>(*exp);
        (*unit)["Exp"] = total;
        // The search starts from the present level, so the level can rise but never fall, and is
        // at least 1. For example, a unit at level 2 with 150 Exp gains 200; if level 3 needs 300
        // and level 4 needs 600, the total of 350 gives level 3. Taking the maximum makes the
        // order of the table's rows irrelevant.
        int64_t level = std::max<int64_t>(1, J::IntOf(*unit, "Level"));
        for (const auto& v : J::MasterRows(account, "UnitLevelStatuses"))
            if (const auto* row = v.if_object();
                row && J::IntOf(*row, "UnitId") == *unitId && J::NumberOf(*row, "Exp") <= total)
                level = std::max(level, J::IntOf(*row, "Level"));
        (*unit)["Level"] = level;
        return J::Ok(boost::json::object{{"User", boost::json::object{{"Units", J::ListOf(account, "Units")}}}});
    });

    // The flag passed here picks the table, the id field and the counter family: true for weapons,
    // false for armour.
    add("Debug/AddWeapon",
        [](const GameServer::Request& req, GameAccount& account) { return AddOne(req, account, true); });
    add("Debug/AddArmor",
        [](const GameServer::Request& req, GameAccount& account) { return AddOne(req, account, false); });
    add("Debug/AddWeaponRarityAll",
        [](const GameServer::Request& req, GameAccount& account) { return AddAll(req, account, true); });
    add("Debug/AddArmorRarityAll",
        [](const GameServer::Request& req, GameAccount& account) { return AddAll(req, account, false); });

    add("Debug/SetFakeTime", [](const GameServer::Request& req, GameAccount& account) {
        const std::string* text = req.Field("FakeTime");
        if (!text) return Refused("FakeTime is missing");
        // An empty text skips the parsing and replaces whatever time was set before; any other
        // text must parse, or the old value stays.
        if (!text->empty() && !ParseUtil::TryParseDateTime(*text)) return Refused("FakeTime is not a date-time");
        account.FakeTime = *text;
        return J::Ok(boost::json::object{{"User", boost::json::object{}}});
    });
}

} // namespace game_server

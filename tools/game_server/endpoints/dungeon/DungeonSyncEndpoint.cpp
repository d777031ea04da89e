#include "game_server/endpoints/dungeon/DungeonSyncEndpoint.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/storage/CryptoUtil.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"

namespace game_server {
namespace {

struct Field;

// The expected form of a JSON value.
struct Shape {
    enum class Kind { Int, Number, Row, NullableRow, Record, List } kind;
    std::vector<Field> fields;      // a record's keys, in order
    std::shared_ptr<Shape> element; // a list's elements
};

struct Field {
    std::string key;
    Shape shape;
};

Shape Int() { return {Shape::Kind::Int, {}, nullptr}; }
Shape Number() { return {Shape::Kind::Number, {}, nullptr}; }
// A user row: an object whose fields belong to its table.
Shape Row() { return {Shape::Kind::Row, {}, nullptr}; }
Shape NullableRow() { return {Shape::Kind::NullableRow, {}, nullptr}; }
Shape Record(std::initializer_list<Field> fields) { return {Shape::Kind::Record, fields, nullptr}; }
Shape List(Shape element) { return {Shape::Kind::List, {}, std::make_shared<Shape>(std::move(element))}; }

std::string Mismatch(const boost::json::value& value, const Shape& shape, const std::string& at) {
    switch (shape.kind) {
    case Shape::Kind::Int: return value.is_int64() || value.is_uint64() ? "" : at + " is not an integer";
    case Shape::Kind::Number: return value.is_number() ? "" : at + " is not a number";
    case Shape::Kind::Row: return value.is_object() ? "" : at + " is not a row";
    case Shape::Kind::NullableRow: return value.is_object() || value.is_null() ? "" : at + " is neither a row nor null";
    case Shape::Kind::List: {
        if (!value.is_array()) return at + " is not a list";
        const auto& items = value.as_array();
        for (size_t i = 0; i < items.size(); ++i)
            if (std::string e = Mismatch(items[i], *shape.element, at + "[" + std::to_string(i) + "]"); !e.empty())
                return e;
        return "";
    }
    case Shape::Kind::Record: {
        if (!value.is_object()) return at + " is not an object";
        const auto& object = value.as_object();
        if (object.size() != shape.fields.size()) return at + " has " + std::to_string(object.size()) + " keys";
        size_t i = 0;
        for (const auto& member : object) {
            const auto& [key, fieldShape] = shape.fields[i++];
            if (member.key() != key)
                return at + ": \"" + key + "\" expected, \"" + std::string(member.key()) + "\" found";
            if (std::string e = Mismatch(member.value(), fieldShape, at + "." + key); !e.empty()) return e;
        }
        return "";
    }
    }
    return at + ": unknown shape";
}

Shape EquipmentAction(const char* rowKey) {
    return Record({{"ActionCount", Int()},
                   {"Floor", Int()},
                   {"EnemyType", Int()},
                   {"EnemyGroupId", Int()},
                   {"EnemyId", Int()},
                   {"DropEquipmentGroupId", Int()},
                   {"DropType", Int()},
                   {rowKey, Row()}});
}

Shape DungeonHistory() {
    return Record(
        {{"Drop", Record({{"Weapon", List(Row())}, {"Armor", List(Row())}, {"EquipmentDropCount", NullableRow()}})},
         {"Lost", Record({{"Item", List(Record({{"ItemId", Int()}, {"Amount", Int()}}))}})},
         {"DungeonEquipment", NullableRow()},
         {"Coin", Number()},
         {"UnitExp", Number()},
         {"Floor", Int()}});
}

Shape ActionHistory() {
    const Shape floor = Record({{"Floor", Int()},
                                {"EnemyCount", Int()},
                                {"RareEnemyCount", Int()},
                                {"BossCount", Int()},
                                {"EliteBossCount", Int()},
                                {"BackgroundEnemyCount", Int()},
                                {"MultiKillCount", Int()},
                                {"EffectBonusCount", Int()},
                                {"AdRewardEnemyCount", Int()},
                                {"EffectCoinBonusCount", Int()}});
    const Shape drops = Record(
        {{"Weapons", List(EquipmentAction("UserWeaponData"))}, {"Armors", List(EquipmentAction("UserArmorData"))}});
    return Record(
        {{"KillCountData", Record({{"FloorCountDatas", List(floor)}})}, {"DropData", drops}, {"SellData", drops}});
}

Shape MissionHistory() {
    const Shape count = Record({{"EnemyId", Int()}, {"Count", Int()}});
    return Record({{"DefeatData", Record({{"NormalEnemies", List(count)}, {"RareEnemies", List(count)}})},
                   {"DropData", Record({{"Weapons", List(Row())}, {"Armors", List(Row())}})},
                   {"UseItemData", List(Record({{"ItemId", Int()}, {"Count", Int()}}))},
                   {"OtherData", Record({{"Floor", Int()}, {"Coin", Number()}})}});
}

std::string CheckText(std::string_view text, const Shape& shape, const std::string& name) {
    const auto value = App::JsonUtils::Parse(text);
    if (!value) return name + " is not JSON";
    return Mismatch(*value, shape, name);
}

// Drops travel whole and are numbered by their serial: a resent drop replaces its row.
void Upsert(boost::json::array& rows, const boost::json::object& row) {
    const int64_t serial = AccountJson::IntOf(row, "DropCount");
    for (auto& held : rows)
        if (held.is_object() && AccountJson::IntOf(held.as_object(), "DropCount") == serial) {
            held = row;
            return;
        }
    rows.push_back(row);
}

// A kill count as far as the server believes it: never negative, never more than a floor's
// record could hold between two syncs.
int64_t KillsOf(const boost::json::object& counts, std::string_view key) {
    return std::clamp<int64_t>(AccountJson::IntOf(counts, key), 0, DungeonSyncEndpoint::MAX_KILLS_PER_COUNT);
}

// The kills of a check record, summed; the counts are bounded, so the sum of a list no request
// could carry is still far from the integer's end.
int64_t KillsIn(const boost::json::object& check) {
    int64_t kills = 0;
    for (const auto& floor : check.at("KillCountData").as_object().at("FloorCountDatas").as_array()) {
        const auto& counts = floor.as_object();
        kills += KillsOf(counts, "EnemyCount") + KillsOf(counts, "RareEnemyCount") + KillsOf(counts, "BossCount") +
                 KillsOf(counts, "EliteBossCount");
    }
    return kills;
}

// The syncs taken lately, each by its account, its request's nonce (which a resent request
// keeps) and the digest of its three records (so that a nonce renewed to the same text, at the
// same instant of the client's clock, for other records is not taken for a resend). Accounts
// are served at once: it has its own lock.
class TakenSyncs {
public:
    // True the first time the request is seen; remembered either way.
    bool Take(const std::string& userId, const std::string& nonce, const std::string& digest) {
        const std::pair<std::string, std::string> key{userId + "/" + nonce, digest};
        std::lock_guard lock(m_mutex);
        if (std::find(m_taken.begin(), m_taken.end(), key) != m_taken.end()) return false;
        m_taken.push_back(key);
        if (m_taken.size() > REMEMBERED) m_taken.pop_front();
        return true;
    }

private:
    static constexpr size_t REMEMBERED = 64;
    std::mutex m_mutex;
    std::deque<std::pair<std::string, std::string>> m_taken;
};

// The run's state as the client reports it: the wallet's coins and the hero's experience are
// totals, drops and the drop counters are rows, applied again harmlessly when a sync is resent;
// the kills are counts since the last sync, so a resent sync's kills are not counted again.
void Apply(GameAccount& account, const boost::json::object& data, const boost::json::object& check, bool countKills) {
    const double coin = AccountJson::NumberOf(data, "Coin");
    if (std::isfinite(coin) && coin >= 0) AccountJson::RowOf(account, "Wallet")["Coin"] = std::floor(coin);
    const double exp = AccountJson::NumberOf(data, "UnitExp");
    const int64_t unitId = AccountJson::IntOf(AccountJson::RowOf(account, "DungeonEquipment"), "UnitId");
    if (std::isfinite(exp) && exp >= 0)
        for (auto& row : AccountJson::ListOf(account, "Units"))
            if (row.is_object() && AccountJson::IntOf(row.as_object(), "UnitId") == unitId)
                row.as_object()["Exp"] = std::floor(exp);
    const auto& drop = data.at("Drop").as_object();
    for (const auto& weapon : drop.at("Weapon").as_array())
        Upsert(AccountJson::ListOf(account, "Weapons"), weapon.as_object());
    for (const auto& armor : drop.at("Armor").as_array())
        Upsert(AccountJson::ListOf(account, "Armors"), armor.as_object());
    if (drop.at("EquipmentDropCount").is_object()) account.Tables["EquipmentDropCount"] = drop.at("EquipmentDropCount");
    AccountJson::RowOf(account, "ChallengeDungeon")["Floor"] = AccountJson::IntOf(data, "Floor");
    if (!countKills) return;
    const int64_t kills = KillsIn(check);
    account.SyncedKills = kills > INT64_MAX - account.SyncedKills ? INT64_MAX : account.SyncedKills + kills;
}

} // namespace

std::string DungeonSyncEndpoint::Check(std::string_view data, std::string_view check, std::string_view mission) {
    // The forms are built once: every sync is checked against them.
    static const Shape dungeon = DungeonHistory(), action = ActionHistory(), missions = MissionHistory();
    if (std::string e = CheckText(data, dungeon, "Data"); !e.empty()) return e;
    if (std::string e = CheckText(check, action, "Check"); !e.empty()) return e;
    return CheckText(mission, missions, "Mission");
}

void DungeonSyncEndpoint::Register(GameServer& server) {
    auto taken = std::make_shared<TakenSyncs>();
    server.SetEndpoint("POST", "Dungeon/Sync", [taken](const GameServer::Request& req, GameAccount& account) {
        const std::string* data = req.Field("Data");
        const std::string* check = req.Field("Check");
        const std::string* mission = req.Field("Mission");
        if (!data || !check || !mission)
            return GameServer::Reply{DATA_ERROR_CODE, "Dungeon/Sync: a field is missing", std::nullopt};
        if (std::string e = Check(*data, *check, *mission); !e.empty())
            return GameServer::Reply{DATA_ERROR_CODE, "Dungeon/Sync: " + e, std::nullopt};
        // Both records passed Check above. The floor reached lies within the run's dungeon.
        const boost::json::value dataRecord = *App::JsonUtils::Parse(*data);
        const int64_t floor = AccountJson::IntOf(dataRecord.as_object(), "Floor");
        const auto floors = AccountJson::FloorsOf(
            account, AccountJson::IntOf(AccountJson::RowOf(account, "ChallengeDungeon"), "DungeonId"));
        if (floor < 0 || (floors && floor > *floors))
            return GameServer::Reply{DATA_ERROR_CODE, "Dungeon/Sync: Data.Floor is outside the dungeon", std::nullopt};
        const std::string digest = CryptoUtil::Md5Sum(std::to_string(data->size()) + ":" + *data +
                                                      std::to_string(check->size()) + ":" + *check + *mission);
        const bool firstTime = taken->Take(account.UserId, req.Header("Nonce"), digest);
        Apply(account, dataRecord.as_object(), App::JsonUtils::Parse(*check)->as_object(), firstTime);
        boost::json::object user;
        if (auto found = account.Tables.find("Mysets"); found != account.Tables.end()) user["Mysets"] = found->second;
        boost::json::object reply{{"User", std::move(user)}};
        for (const char* key : {"Badge", "Notice"})
            if (auto found = account.Tables.find(key); found != account.Tables.end()) reply[key] = found->second;
        return GameServer::Reply{200, "", std::move(reply)};
    });
}

} // namespace game_server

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
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "app/storage/CryptoUtil.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/ReplyText.h"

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

// Where the value departs from the shape, as the path below the value and what is wrong
// ("[2].Floor is not an integer"); empty when it fits. The path is written only on a mismatch.
std::string Mismatch(const boost::json::value& value, const Shape& shape) {
    switch (shape.kind) {
    case Shape::Kind::Int: return value.is_int64() || value.is_uint64() ? "" : " is not an integer";
    case Shape::Kind::Number: return value.is_number() ? "" : " is not a number";
    case Shape::Kind::Row: return value.is_object() ? "" : " is not a row";
    case Shape::Kind::NullableRow: return value.is_object() || value.is_null() ? "" : " is neither a row nor null";
    case Shape::Kind::List: {
        if (!value.is_array()) return " is not a list";
        const auto& items = value.as_array();
        for (size_t i = 0; i < items.size(); ++i)
            if (std::string e = Mismatch(items[i], *shape.element); !e.empty())
                return "[" + std::to_string(i) + "]" + e;
        return "";
    }
    case Shape::Kind::Record: {
        if (!value.is_object()) return " is not an object";
        const auto& object = value.as_object();
        if (object.size() != shape.fields.size()) return " has " + std::to_string(object.size()) + " keys";
        size_t i = 0;
        for (const auto& member : object) {
            const auto& [key, fieldShape] = shape.fields[i++];
            if (member.key() != key) return ": \"" + key + "\" expected, \"" + std::string(member.key()) + "\" found";
            if (std::string e = Mismatch(member.value(), fieldShape); !e.empty()) return "." + key + e;
        }
        return "";
    }
    }
    return ": unknown shape";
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

// The record parsed, or what is wrong with it.
std::variant<boost::json::value, std::string> Read(std::string_view text, const Shape& shape, const std::string& name) {
    auto value = App::JsonUtils::Parse(text);
    if (!value) return name + " is not JSON";
    if (std::string e = Mismatch(*value, shape); !e.empty()) return name + e;
    return std::move(*value);
}

struct Records {
    boost::json::value data, check, mission;
};

// The three records parsed, each exactly in its wire form; or the first thing wrong.
std::variant<Records, std::string> ReadRecords(std::string_view data, std::string_view check,
                                               std::string_view mission) {
    // The forms are built once: every sync is checked against them.
    static const Shape dungeon = DungeonHistory(), action = ActionHistory(), missions = MissionHistory();
    Records records;
    for (auto [text, shape, name, out] :
         {std::tuple{data, &dungeon, "Data", &records.data}, std::tuple{check, &action, "Check", &records.check},
          std::tuple{mission, &missions, "Mission", &records.mission}}) {
        auto read = Read(text, *shape, name);
        if (auto* e = std::get_if<std::string>(&read)) return std::move(*e);
        *out = std::get<boost::json::value>(std::move(read));
    }
    return records;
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
    auto read = ReadRecords(data, check, mission);
    auto* e = std::get_if<std::string>(&read);
    return e ? std::move(*e) : std::string();
}

void DungeonSyncEndpoint::Register(GameServer& server) {
    auto taken = std::make_shared<TakenSyncs>();
    server.SetEndpoint("POST", "Dungeon/Sync", [taken](const GameServer::Request& req, GameAccount& account) {
        const std::string* data = req.Field("Data");
        const std::string* check = req.Field("Check");
        const std::string* mission = req.Field("Mission");
        if (!data || !check || !mission)
            return GameServer::Reply{DATA_ERROR_CODE, "Dungeon/Sync: a field is missing", std::nullopt};
        auto read = ReadRecords(*data, *check, *mission);
        if (auto* e = std::get_if<std::string>(&read))
            return GameServer::Reply{DATA_ERROR_CODE, "Dungeon/Sync: " + *e, std::nullopt};
        const Records& records = std::get<Records>(read);
        const int64_t floor = AccountJson::IntOf(records.data.as_object(), "Floor");
        if (floor < 0 || floor > AccountJson::MAX_FLOOR)
            return GameServer::Reply{DATA_ERROR_CODE, "Dungeon/Sync: Data.Floor is no floor a run reaches", std::nullopt};
        const std::string digest = CryptoUtil::Md5Sum(std::to_string(data->size()) + ":" + *data +
                                                      std::to_string(check->size()) + ":" + *check + *mission);
        const bool firstTime = taken->Take(account.UserId, req.Header("Nonce"), digest);
        Apply(account, records.data.as_object(), records.check.as_object(), firstTime);
        ReplyText reply(account);
        reply.Open("User").TableIfHeld("Mysets").Close().TableIfHeld("Badge").TableIfHeld("Notice");
        return GameServer::Reply{200, "", std::nullopt, reply.Take()};
    });
}

} // namespace game_server

/*
 * Turns the state of an interrupted dungeon run into JSON text and back. Writing goes through nine
 * user tables in a fixed order, then adds the two pending reward lists, the action history and a
 * constant tail. WithActionHistory relies on that layout to replace the history without writing
 * the rest again. When the same TableTexts is passed to successive writes, unchanged rows reuse
 * their earlier text. FromJson only sets the parsed table rows aside; they reach the live tables
 * when CopyFrom is called.
 */
#include "gamedata/records/DungeonInterruptData.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <boost/json.hpp>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/UserData.h"
#include "gamedata/records/RecordReader.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

namespace {

constexpr std::string_view CONTEXT = "DungeonInterruptData";

// The bytes of every field a row is written from, in the writer's order, each string and list
// after its length, handed to the sink: two lists give the same bytes only when their rows'
// fields are the same bit for bit, and so is the text the writer makes of them.
template <class SINK, class T> void VisitFields(SINK& sink, const T& v) {
    using namespace App::JsonDetail;
    // Raw bytes are compared, not values: 0.0 and -0.0 count as different, which matters because
    // their texts may differ.
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        sink.Bytes(&v, sizeof(T));
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Without the length, the neighbouring strings "ab", "c" and "a", "bc" would give the same
        // bytes.
        VisitFields(sink, v.size());
        sink.Text(v);
    } else if constexpr (IsVector<T>::value) {
        VisitFields(sink, v.size());
        for (const auto& e : v) VisitFields(sink, static_cast<const typename T::value_type&>(e));
    } else if constexpr (IsOptional<T>::value || IsSmartPtr<T>::value) {
        // The flag keeps an empty pointer or optional apart from one that holds a value of zeros.
        VisitFields(sink, static_cast<bool>(v));
        if (v) VisitFields(sink, *v);
    } else if constexpr (Record<T>) {
        boost::mp11::mp_for_each<Members<T>>([&](auto D) { VisitFields(sink, v.*D.pointer); });
    } else {
        static_assert(Supported<T>(), "this field type has no JSON form");
    }
}

// Collects the bytes, and whether every text is plain ASCII.
struct FieldBytes {
    // Refers to the row's own buffer, which must be cleared before a new collection begins.
    std::string& out;
    bool ascii = true;
    void Bytes(const void* data, size_t size) { out.append(static_cast<const char*>(data), size); }
    void Text(const std::string& text) {
        ascii =
            ascii && std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        out.append(text);
    }
};

// Tells whether the bytes are those kept, without collecting them.
struct SameFieldBytes {
    const char* at;
    const char* end;
    bool same = true;
    void Bytes(const void* data, size_t size) {
        // The remaining length is checked before the bytes are compared, so the kept buffer is
        // never read past its end. After the first difference the result stays false and the
        // position no longer moves.
        same = same && static_cast<size_t>(end - at) >= size && std::memcmp(at, data, size) == 0;
        if (same) at += size;
    }
    void Text(const std::string& text) { Bytes(text.data(), text.size()); }
};

// A null table is written as an empty list, which reads back as a saved table with no rows, not as
// a missing one.
template <class TABLE> void AppendRows(std::string& out, const TABLE* table) {
    out += table ? App::JsonUtils::SerializeList(table->GetList()) : std::string("[]");
}

template <class TABLE>
void ImportTable(TABLE* live, const std::shared_ptr<const boost::json::value>& saved, const char* name) {
    // An empty pointer means that the snapshot had no usable list, while an empty list is still
    // imported.
    if (!saved) {
        engine::Log::Warning(std::string(CONTEXT) + ": the snapshot holds no " + name + "; the live rows stay");
        return;
    }
    if (live) {
        live->ImportJson(*saved);
    }
}

} // namespace

// Copies from the user data into this object, and takes only the table pointers. The rows are read
// when the JSON is written, so the tables must live until then, and changes made in between show
// up in the text.
void DungeonInterruptData::DungeonUserData::CopyTo(const GameLogic::UserData& user) {
    m_userArmors = user.UserArmors;
    m_userChallengeDungeons = user.UserChallengeDungeons;
    m_userDungeons = user.UserDungeons;
    m_userDungeonEquipments = user.UserDungeonEquipments;
    m_userEquipmentDropCounts = user.UserEquipmentDropCounts;
    m_userItems = user.UserItems;
    m_userUnits = user.UserUnits;
    m_userWallets = user.UserWallets;
    m_userWeapons = user.UserWeapons;
}

// The opposite direction: puts the rows set aside by Read into the live tables. Each index must
// stand for the same table here, in TABLE_NAMES and in Write, or rows would be imported into the
// wrong table.
void DungeonInterruptData::DungeonUserData::CopyFrom(GameLogic::UserData& user) const {
    ImportTable(user.UserArmors, m_saved[0], TABLE_NAMES[0]);
    ImportTable(user.UserChallengeDungeons, m_saved[1], TABLE_NAMES[1]);
    ImportTable(user.UserDungeons, m_saved[2], TABLE_NAMES[2]);
    ImportTable(user.UserDungeonEquipments, m_saved[3], TABLE_NAMES[3]);
    ImportTable(user.UserEquipmentDropCounts, m_saved[4], TABLE_NAMES[4]);
    ImportTable(user.UserItems, m_saved[5], TABLE_NAMES[5]);
    ImportTable(user.UserUnits, m_saved[6], TABLE_NAMES[6]);
    ImportTable(user.UserWallets, m_saved[7], TABLE_NAMES[7]);
    ImportTable(user.UserWeapons, m_saved[8], TABLE_NAMES[8]);
}

// Builds the frame that both ToJson forms share and leaves the row list to the callback. Each
// table becomes its name followed by {"m_list":[...]}, the shape that Read looks for.
template <class APPEND> std::string DungeonInterruptData::DungeonUserData::Write(APPEND&& append) const {
    std::string out = "{";
    const auto table = [&](size_t index, const auto* rows) {
        if (index > 0) out += ',';
        out += '"';
        out += TABLE_NAMES[index];
        out += "\":{\"m_list\":";
        append(out, index, rows);
        out += '}';
    };
    table(0, m_userArmors);
    table(1, m_userChallengeDungeons);
    table(2, m_userDungeons);
    table(3, m_userDungeonEquipments);
    table(4, m_userEquipmentDropCounts);
    table(5, m_userItems);
    table(6, m_userUnits);
    table(7, m_userWallets);
    table(8, m_userWeapons);
    out += '}';
    return out;
}

template <class LIST> void DungeonInterruptData::TableTexts::Append(std::string& out, size_t index, const LIST& rows) {
    std::vector<Row>& kept = m_kept[index];
    // Rows are matched by position. If the first of three rows is removed, the two left are
    // compared with the texts of old rows 0 and 1 and are normally written anew.
    kept.resize(rows.size());
    // Remembers where this table's list begins, so that a half-written list can be cut off again.
    const size_t start = out.size();
    out += '[';
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = kept[i];
        if (row.valid) {
            SameFieldBytes same{row.fields.data(), row.fields.data() + row.fields.size()};
            VisitFields(same, rows[i]);
            // Matching so far is not enough: the kept bytes must also be used up, or a row whose
            // bytes are only the beginning of the old ones would pass.
            row.valid = same.same && same.at == same.end;
        }
        if (!row.valid) {
            // The row is still marked invalid while its bytes and text are rebuilt; the mark is
            // set only once both belong together.
            row.fields.clear();
            FieldBytes bytes{row.fields};
            VisitFields(bytes, rows[i]);
            // Text the writer would mend is logged once per table at every write: such a table
            // is written whole, as it always was.
            if (!bytes.ascii) {
                // Dropping the kept rows makes the next write check this table afresh, so it
                // returns to row-by-row reuse once its texts are plain ASCII.
                kept.clear();
                out.resize(start);
                out += App::JsonUtils::SerializeList(rows);
                return;
            }
            row.text.clear();
            App::JsonDetail::Writer writer(row.text);
            App::JsonDetail::WriteValue(writer, rows[i]);
            row.valid = true;
        }
        if (i > 0) out += ',';
        out += row.text;
    }
    out += ']';
}

std::string DungeonInterruptData::DungeonUserData::ToJson() const {
    return Write([](std::string& out, size_t, const auto* table) { AppendRows(out, table); });
}

// Gives the same layout as the plain form, but takes unchanged rows from the kept texts. A null
// table has no rows to compare and is written as an empty list.
std::string DungeonInterruptData::DungeonUserData::ToJson(TableTexts& kept) const {
    return Write([&kept](std::string& out, size_t index, const auto* table) {
        if (table)
            kept.Append(out, index, table->GetList());
        else
            AppendRows(out, table);
    });
}

// Returns false only when the value is not an object. A missing or malformed table does not fail
// the read; its slot stays empty and CopyFrom then leaves the live rows alone.
bool DungeonInterruptData::DungeonUserData::Read(const boost::json::value& value) {
    const auto* object = value.if_object();
    if (!object) {
        engine::Log::Warning(std::string(CONTEXT) + ": UserData is not an object; no table is restored");
        return false;
    }
    for (size_t i = 0; i < TABLE_COUNT; ++i) {
        // Clears the slot first, so that rows from an earlier read cannot stand in for a table
        // this snapshot lacks.
        m_saved[i].reset();
        const auto* table = object->if_contains(TABLE_NAMES[i]);
        const auto* rows = table && table->is_object() ? table->as_object().if_contains("m_list") : nullptr;
        if (rows && rows->is_array()) {
            // Takes a copy of the rows, since the parsed document is gone by the time CopyFrom
            // runs.
            m_saved[i] = std::make_shared<const boost::json::value>(*rows);
        } else if (table) {
            engine::Log::Warning(std::string(CONTEXT) + ": " + TABLE_NAMES[i] + " holds no list of rows");
        }
    }
    return true;
}

// Leaves the outer object open after the user tables; AppendRest adds the other members and the
// closing brace.
std::string DungeonInterruptData::ToJson() const {
    std::string out = "{\"UserData\":";
    out += UserData.ToJson();
    AppendRest(out);
    return out;
}

std::string DungeonInterruptData::ToJson(TableTexts& kept) const {
    std::string out = "{\"UserData\":";
    out += UserData.ToJson(kept);
    AppendRest(out);
    return out;
}

namespace {
// Used both for writing and for searching, including the comma and colon, so the two sides cannot
// drift apart.
constexpr std::string_view kHistoryKey = ",\"ActionHistorySystemDataList\":";
// The reward queue has no public fields of its own; the two reward lists carry it.
constexpr std::string_view kTail = ",\"VisualBossReward\":{}}";
} // namespace

// The history has to stay the last list, directly before the tail, because WithActionHistory
// replaces everything between the two markers.
void DungeonInterruptData::AppendRest(std::string& out) const {
    out += ",\"UserWeaponDataList\":";
    out += App::JsonUtils::SerializeList(UserWeaponDataList);
    out += ",\"UserArmorDataList\":";
    out += App::JsonUtils::SerializeList(UserArmorDataList);
    out += kHistoryKey;
    out += App::JsonUtils::SerializeList(ActionHistorySystemDataList);
    out += kTail;
}

// Swaps the history inside a finished snapshot text and copies the rest unchanged, which spares
// writing the tables again. Returns nothing when the text does not have the layout that ToJson
// produces.
std::optional<std::string> DungeonInterruptData::WithActionHistory(std::string_view text,
                                                                   const std::vector<SystemData>& list) {
    // Neither marker can occur inside a JSON string (its quotes would be escaped), and no row
    // has such keys; the history is the last list, right before the tail.
    const size_t key = text.find(kHistoryKey);
    // The tail test comes before the subtraction, so the text is at least as long as the tail and
    // the unsigned difference cannot wrap. The last test refuses a key that starts too late to end
    // before the tail.
    if (key == std::string_view::npos || !text.ends_with(kTail) ||
        key + kHistoryKey.size() > text.size() - kTail.size())
        return std::nullopt;
    std::string out(text.substr(0, key + kHistoryKey.size()));
    out += App::JsonUtils::SerializeList(list);
    out += kTail;
    return out;
}

// Only text that is not a JSON object yields nothing. Missing members are tolerated: absent user
// tables are logged, and an absent reward or history list just stays empty.
std::optional<DungeonInterruptData> DungeonInterruptData::FromJson(std::string_view text) {
    // Doubles read exactly: a snapshot saved again after a resume keeps the player's values.
    std::string error;
    const std::optional<boost::json::value> root = App::JsonUtils::Parse(text, &error);
    if (!root || !root->is_object()) {
        engine::Log::Error(std::string(CONTEXT) + ": the snapshot is not a JSON object" +
                           (root ? std::string() : " (" + error + ")"));
        return std::nullopt;
    }
    const auto& object = root->as_object();
    DungeonInterruptData data;
    if (const auto* user = object.if_contains("UserData")) {
        // The result is not checked, so a malformed UserData still lets the rewards and the
        // history be restored.
        data.UserData.Read(*user);
    } else {
        engine::Log::Warning(std::string(CONTEXT) + ": the snapshot holds no user tables");
    }
    detail::RecordReader reader(CONTEXT);
    if (const auto* list = object.if_contains("UserWeaponDataList")) {
        reader.Read(*list, data.UserWeaponDataList, "UserWeaponDataList");
    }
    if (const auto* list = object.if_contains("UserArmorDataList")) {
        reader.Read(*list, data.UserArmorDataList, "UserArmorDataList");
    }
    if (const auto* list = object.if_contains("ActionHistorySystemDataList")) {
        reader.Read(*list, data.ActionHistorySystemDataList, "ActionHistorySystemDataList");
    }
    // A reward without its piece cannot be opened.
    const auto withoutPiece = [](const auto& reward) {
        // One lambda serves both reward types: the requires test picks the weapon branch at
        // compile time for a type that has UserWeaponData.
        if constexpr (requires { reward.UserWeaponData; }) {
            return !reward.UserWeaponData;
        } else {
            return !reward.UserArmorData;
        }
    };
    // Counted before erasing, so that the difference gives the number dropped: 5 rewards before
    // and 3 weapons plus 1 armour after report 1.
    const size_t before = data.UserWeaponDataList.size() + data.UserArmorDataList.size();
    std::erase_if(data.UserWeaponDataList, withoutPiece);
    std::erase_if(data.UserArmorDataList, withoutPiece);
    if (const size_t dropped = before - data.UserWeaponDataList.size() - data.UserArmorDataList.size()) {
        engine::Log::Warning(std::string(CONTEXT) + ": " + std::to_string(dropped) +
                             " pending reward(s) without a piece are left out");
    }
    return data;
}

// Joins both reward lists into one queue sorted by ActionCount. The entries point into the two
// lists, so they hold only while this object lives and its lists are not changed.
std::vector<DungeonInterruptData::PendingReward> DungeonInterruptData::GetRewardsInQueueOrder() const {
    std::vector<PendingReward> rewards;
    rewards.reserve(UserWeaponDataList.size() + UserArmorDataList.size());
    for (const auto& reward : UserWeaponDataList) rewards.push_back({&reward, reward.UserWeaponData});
    for (const auto& reward : UserArmorDataList) rewards.push_back({&reward, reward.UserArmorData});
    // The stable sort keeps weapons ahead of armour on equal counts: weapons 3 and 5 with armour 3
    // and 4 come out as weapon 3, armour 3, armour 4, weapon 5.
    std::stable_sort(rewards.begin(), rewards.end(), [](const PendingReward& a, const PendingReward& b) {
        return a.event->ActionCount < b.event->ActionCount;
    });
    return rewards;
}

} // namespace GameLogic

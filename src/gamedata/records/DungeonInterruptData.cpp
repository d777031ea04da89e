#include "gamedata/records/DungeonInterruptData.h"

#include <algorithm>
#include <boost/json.hpp>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/UserData.h"
#include "gamedata/records/RecordReader.h"
#include "gamedata/user/UserArmor.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "gamedata/user/UserDungeonEquipment.h"
#include "gamedata/user/UserEquipmentDropCount.h"
#include "gamedata/user/UserItem.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/UserWallet.h"
#include "gamedata/user/UserWeapon.h"

namespace GameLogic {

namespace {

constexpr std::string_view CONTEXT = "DungeonInterruptData";

template <class TABLE>
void AppendTable(std::string& out, const char* name, const TABLE* table) {
    out += '"';
    out += name;
    out += "\":{\"m_list\":";
    out += table ? App::JsonUtils::SerializeList(table->GetList()) : std::string("[]");
    out += '}';
}

template <class TABLE>
void ImportTable(TABLE* live, const std::shared_ptr<const boost::json::value>& saved, const char* name) {
    if (!saved) {
        engine::Log::Warning(std::string(CONTEXT) + ": the snapshot holds no " + name + "; the live rows stay");
        return;
    }
    if (live) {
        live->ImportJson(*saved);
    }
}

} // namespace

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

std::string DungeonInterruptData::DungeonUserData::ToJson() const {
    std::string out = "{";
    AppendTable(out, TABLE_NAMES[0], m_userArmors);
    out += ',';
    AppendTable(out, TABLE_NAMES[1], m_userChallengeDungeons);
    out += ',';
    AppendTable(out, TABLE_NAMES[2], m_userDungeons);
    out += ',';
    AppendTable(out, TABLE_NAMES[3], m_userDungeonEquipments);
    out += ',';
    AppendTable(out, TABLE_NAMES[4], m_userEquipmentDropCounts);
    out += ',';
    AppendTable(out, TABLE_NAMES[5], m_userItems);
    out += ',';
    AppendTable(out, TABLE_NAMES[6], m_userUnits);
    out += ',';
    AppendTable(out, TABLE_NAMES[7], m_userWallets);
    out += ',';
    AppendTable(out, TABLE_NAMES[8], m_userWeapons);
    out += '}';
    return out;
}

bool DungeonInterruptData::DungeonUserData::Read(const boost::json::value& value) {
    const auto* object = value.if_object();
    if (!object) {
        engine::Log::Warning(std::string(CONTEXT) + ": UserData is not an object; no table is restored");
        return false;
    }
    for (size_t i = 0; i < TABLE_COUNT; ++i) {
        m_saved[i].reset();
        const auto* table = object->if_contains(TABLE_NAMES[i]);
        const auto* rows = table && table->is_object() ? table->as_object().if_contains("m_list") : nullptr;
        if (rows && rows->is_array()) {
            m_saved[i] = std::make_shared<const boost::json::value>(*rows);
        } else if (table) {
            engine::Log::Warning(std::string(CONTEXT) + ": " + TABLE_NAMES[i] + " holds no list of rows");
        }
    }
    return true;
}

std::string DungeonInterruptData::ToJson() const {
    std::string out = "{\"UserData\":";
    out += UserData.ToJson();
    out += ",\"UserWeaponDataList\":";
    out += App::JsonUtils::SerializeList(UserWeaponDataList);
    out += ",\"UserArmorDataList\":";
    out += App::JsonUtils::SerializeList(UserArmorDataList);
    out += ",\"ActionHistorySystemDataList\":";
    out += App::JsonUtils::SerializeList(ActionHistorySystemDataList);
    // The reward queue has no public fields of its own; the two lists above carry it.
    out += ",\"VisualBossReward\":{}}";
    return out;
}

std::optional<DungeonInterruptData> DungeonInterruptData::FromJson(std::string_view text) {
    boost::json::error_code ec;
    const boost::json::value root = boost::json::parse(text, ec);
    if (ec || !root.is_object()) {
        engine::Log::Error(std::string(CONTEXT) + ": the snapshot is not a JSON object" +
                           (ec ? " (" + ec.message() + ")" : std::string()));
        return std::nullopt;
    }
    const auto& object = root.as_object();
    DungeonInterruptData data;
    if (const auto* user = object.if_contains("UserData")) {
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
        if constexpr (requires { reward.UserWeaponData; }) {
            return !reward.UserWeaponData;
        } else {
            return !reward.UserArmorData;
        }
    };
    const size_t before = data.UserWeaponDataList.size() + data.UserArmorDataList.size();
    std::erase_if(data.UserWeaponDataList, withoutPiece);
    std::erase_if(data.UserArmorDataList, withoutPiece);
    if (const size_t dropped = before - data.UserWeaponDataList.size() - data.UserArmorDataList.size()) {
        engine::Log::Warning(std::string(CONTEXT) + ": " + std::to_string(dropped) +
                             " pending reward(s) without a piece are left out");
    }
    return data;
}

std::vector<DungeonInterruptData::PendingReward> DungeonInterruptData::GetRewardsInQueueOrder() const {
    std::vector<PendingReward> rewards;
    rewards.reserve(UserWeaponDataList.size() + UserArmorDataList.size());
    for (const auto& reward : UserWeaponDataList) rewards.push_back({&reward, reward.UserWeaponData});
    for (const auto& reward : UserArmorDataList) rewards.push_back({&reward, reward.UserArmorData});
    std::stable_sort(rewards.begin(), rewards.end(), [](const PendingReward& a, const PendingReward& b) {
        return a.event->ActionCount < b.event->ActionCount;
    });
    return rewards;
}

} // namespace GameLogic

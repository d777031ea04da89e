#include "server/api/reply/ReplyRowGuard.h"

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/UserData.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserGachaTickets.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/UserMissionDailies.h"
#include "gamedata/user/UserMissionSpecials.h"
#include "gamedata/user/UserMissions.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/UserNotice.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/UserProfile.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/ReplyRowCheck.h"
#include "server/api/reply/UserTableImport.h"

namespace Api {

namespace {

// Why the element is not a sound row of the table; empty when it is.
template <class TTable> std::string Problem(const boost::json::value& element, typename TTable::Data& row) {
    if (!element.is_object()) return "is not a JSON object";
    if (!App::JsonUtils::FromValue(element, row)) return "holds a field of the wrong type";
    if (!ReplyRowCheck::Sound(row, typename TTable::Data{})) return "holds an unknown enumeration number";
    return {};
}

template <class TTable> void GuardList(boost::json::object& parent, std::string_view key, const std::string& where) {
    boost::json::value* rows = parent.if_contains(key);
    if (!rows || rows->is_null()) return;
    if (!rows->is_array()) {
        engine::Log::Warning("reply " + where + std::string(key) + " is not a list; " +
                             std::string(TTable::CLASS_NAME) + " is left as it was");
        parent.erase(key);
        return;
    }
    boost::json::array& list = rows->as_array();
    std::vector<bool> sound(list.size(), false);
    std::vector<typename TTable::KeyType> named;
    size_t skipped = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        typename TTable::Data row;
        const std::string problem = Problem<TTable>(list[i], row);
        if (!problem.empty()) {
            engine::Log::Warning("reply " + where + std::string(key) + " row " + std::to_string(i) + " " + problem +
                                 "; skipped");
            ++skipped;
            continue;
        }
        sound[i] = true;
        named.push_back(row.GetPrimaryKey());
    }
    if (skipped == 0) return;
    boost::json::array kept(list.storage());
    for (size_t i = 0; i < list.size(); ++i)
        if (sound[i]) kept.push_back(std::move(list[i]));
    // Which row a skipped one stood for cannot be trusted, so no held row leaves the table.
    GameLogic::UserData* user = UserTableImport::UserData();
    if (const TTable* table = user ? user->GetTable<TTable>() : nullptr) {
        for (const auto& held : table->GetList()) {
            if (!held || std::find(named.begin(), named.end(), held->GetPrimaryKey()) != named.end()) continue;
            if (auto value = App::JsonUtils::Parse(App::JsonUtils::Serialize(*held))) kept.push_back(std::move(*value));
        }
    }
    *rows = std::move(kept);
}

template <class TTable> void GuardRow(boost::json::object& parent, std::string_view key, const std::string& where) {
    boost::json::value* row = parent.if_contains(key);
    if (!row || row->is_null()) return;
    typename TTable::Data record;
    const std::string problem = Problem<TTable>(*row, record);
    if (problem.empty()) return;
    engine::Log::Warning("reply " + where + std::string(key) + " " + problem + "; " + std::string(TTable::CLASS_NAME) +
                         " is left as it was");
    parent.erase(key);
}

void GuardUser(boost::json::object& user) {
    const std::string where = "Data.User.";
    GuardList<GameLogic::UserUnit>(user, "Units", where);
    GuardList<GameLogic::UserWeapon>(user, "Weapons", where);
    GuardList<GameLogic::UserArmor>(user, "Armors", where);
    GuardList<GameLogic::UserMyset>(user, "Mysets", where);
    GuardList<GameLogic::UserItem>(user, "Items", where);
    GuardList<GameLogic::UserPresent>(user, "Presents", where);
    GuardList<GameLogic::UserGachaTickets>(user, "GachaTickets", where);
    GuardList<GameLogic::UserDungeon>(user, "Dungeons", where);
    GuardList<GameLogic::UserMissions>(user, "Missions", where);
    GuardList<GameLogic::UserMissionDailies>(user, "MissionDailies", where);
    GuardList<GameLogic::UserMissionSpecials>(user, "MissionSpecials", where);
    GuardRow<GameLogic::UserWallet>(user, "Wallet", where);
    GuardRow<GameLogic::UserEquipmentDropCount>(user, "EquipmentDropCount", where);
    GuardRow<GameLogic::UserChallengeDungeon>(user, "ChallengeDungeon", where);
    GuardRow<GameLogic::UserDungeonEquipment>(user, "DungeonEquipment", where);
    GuardRow<GameLogic::UserStorageLimit>(user, "StorageLimit", where);
    GuardRow<GameLogic::UserProfile>(user, "Profile", where);
}

} // namespace

void ReplyRowGuard::Guard(boost::json::value& reply) {
    boost::json::object* envelope = reply.if_object();
    boost::json::value* data = envelope ? envelope->if_contains("Data") : nullptr;
    if (!data || data->is_null()) return;
    if (!data->is_object()) {
        engine::Log::Warning("reply Data is not an object; nothing of it is imported");
        envelope->erase("Data");
        return;
    }
    boost::json::object& fields = data->as_object();
    if (boost::json::value* user = fields.if_contains("User"); user && !user->is_null()) {
        if (user->is_object()) {
            GuardUser(user->as_object());
        } else {
            engine::Log::Warning("reply Data.User is not an object; nothing of it is imported");
            fields.erase("User");
        }
    }
    GuardRow<GameLogic::UserBadge>(fields, "Badge", "Data.");
    GuardRow<GameLogic::UserNotice>(fields, "Notice", "Data.");
}

bool ReplyRowGuard::Read(std::string_view text, const Reader& read, const std::function<bool()>& sound) {
    std::string error;
    bool object = false;
    const bool ok = App::JsonUtils::WithDocument(
        text,
        [&](boost::json::value& reply) {
            object = reply.is_object();
            if (!object) return false;
            if (read(reply, false) && sound()) return true;
            Guard(reply);
            return read(reply, true);
        },
        &error);
    if (!object) {
        engine::Log::Error("reply is not a JSON object" + (error.empty() ? std::string() : ": " + error));
        return false;
    }
    return ok;
}

} // namespace Api

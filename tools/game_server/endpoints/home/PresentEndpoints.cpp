/*
 * Takes presents out of the account's box and grants what they hold. A request runs in stages: the
 * id list is parsed, each id is looked up in the box, the presents are granted one by one, and
 * only then is the box rebuilt without the ones that were taken. The set of taken ids links the
 * last two stages, and a present that could not be granted is simply not in it. The reply carries
 * the tables as they stand afterwards, plus the rows that were really received.
 */
#include "game_server/endpoints/home/PresentEndpoints.h"

#include <algorithm>
#include <boost/json/array.hpp>
#include <charconv>
#include <set>
#include <string_view>
#include <vector>

#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/RewardGrant.h"
#include "game_server/accounts/UtcClock.h"

namespace game_server {

namespace {

// The ids of a ","-joined list in order, each once; nullopt when empty or an entry is not a number.
std::optional<std::vector<int64_t>> ParseIds(const std::string* text) {
    if (!text || text->empty()) return std::nullopt;
    std::vector<int64_t> ids;
    std::set<int64_t> seen;
    std::string_view rest = *text;
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        int64_t value = 0;
        auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The whole entry has to be a number that fits: "12x" stops before its end, an overflowing
        // value sets the error code, and a trailing comma as in "3,5," leaves an empty last entry.
        // Any of them refuses the entire list.
        if (item.empty() || ec != std::errc{} || ptr != item.data() + item.size()) return std::nullopt;
        // Repeats must go, because a granted present stays unmarked in the box until the loop over
        // the ids is done: "7,7" would otherwise grant present 7 twice.
        if (seen.insert(value).second) ids.push_back(value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

// The flag is a JSON boolean in the rows the server writes; a number is taken as well.
bool IsReceived(const boost::json::object& present) {
    const auto* v = present.if_contains("IsReceived");
    // A present without the flag counts as not received.
    return v && (v->is_bool() ? v->as_bool() : AccountJson::IntOf(present, "IsReceived") != 0);
}

RewardGrant::Reward RewardOf(const boost::json::object& present) {
    RewardGrant::Reward reward;
    reward.kind = AccountJson::IntOf(present, "Kind");
    reward.amount = AccountJson::IntOf(present, "Amount");
    const bool equipment = RewardGrant::IsEquipment(reward.kind);
    // Equipment and other kinds keep their id under different names, so the kind has to be read
    // first.
    reward.objectId = AccountJson::IntOf(present, equipment ? "EquipmentId" : "PresentObjectId");
    reward.piece = boost::json::object{{"Rarity", std::max<int64_t>(AccountJson::IntOf(present, "Rarity"), 1)},
                                       {"Attribute", AccountJson::IntOf(present, "Attribute")}};
    return reward;
}

} // namespace

void PresentEndpoints::Register(GameServer& server) {
    // A seeded present without a creation time arrives today, so that the sample box does not
    // age past its days.
    server.WithAccount([](GameAccount& account) {
        const std::string now = UtcClock::Now();
        for (auto& row : AccountJson::ListOf(account, "Presents"))
            if (auto* obj = row.if_object(); obj && !obj->contains("CreatedAt")) {
                (*obj)["CreatedAt"] = now;
                (*obj)["UpdatedAt"] = now;
            }
    });
    server.SetEndpoint("POST", "Present/Receive", [](const GameServer::Request& req, GameAccount& account) {
        const auto ids = ParseIds(req.Field("Id"));
        if (!ids) return GameServer::Reply{106002, "Id is not a list of present ids", std::nullopt};
        boost::json::array& box = AccountJson::ListOf(account, "Presents");
        auto find = [&](int64_t id) -> boost::json::object* {
            for (auto& row : box)
                if (auto* obj = row.if_object(); obj && AccountJson::IntOf(*obj, "Id") == id && !IsReceived(*obj))
                    return obj;
            return nullptr;
        };
        // Every id is checked before anything changes, so a refused request leaves the box whole.
        for (int64_t id : *ids)
            if (!find(id))
                return GameServer::Reply{106001, "present " + std::to_string(id) + " is not in the box", std::nullopt};

        const std::string now = UtcClock::Now();
        // The dates are compared as texts below, which gives the order in time only while
        // "CreatedAt" has the same layout as the clock's own text.
        const std::string expiredBefore = UtcClock::DaysFromNow(-RewardGrant::PRESENT_DAYS);
        std::set<int64_t> taken;
        boost::json::array received;
        for (int64_t id : *ids) {
            // This refers into the box and is read again after the grant, so rows may not be
            // removed inside the loop; their ids are collected instead.
            boost::json::object& present = *find(id);
            const auto* created = present.if_contains("CreatedAt");
            // A missing or empty "CreatedAt" never expires.
            const bool expired = created && created->is_string() && !created->as_string().empty() &&
                                 std::string_view(created->as_string()) < expiredBefore;
            if (expired) {
                // An expired present is marked as taken without being granted, so it leaves the
                // box but does not show up in "Received".
                taken.insert(id);
                continue;
            }
            // A failed grant does not fail the request: the present stays in the box and the
            // remaining ids go on.
            if (!RewardGrant::Grant(account, RewardOf(present))) continue;
            taken.insert(id);
            // The received marks go on a copy for the reply, as the row itself is about to leave
            // the box.
            boost::json::object row = present;
            row["IsReceived"] = true;
            row["ReceivedAt"] = now;
            row["UpdatedAt"] = now;
            received.push_back(std::move(row));
        }
        boost::json::array kept;
        for (auto& row : box)
            if (const auto* obj = row.if_object(); !obj || !taken.contains(AccountJson::IntOf(*obj, "Id")))
                kept.push_back(row);
        // The box is the account's own list, so this has to happen before the reply copies it.
        box = std::move(kept);

        boost::json::object user{{"Presents", box},
                                 {"Units", AccountJson::ListOf(account, "Units")},
                                 {"Items", AccountJson::ListOf(account, "Items")},
                                 {"Wallet", AccountJson::RowOf(account, "Wallet")},
                                 {"Weapons", AccountJson::ListOf(account, "Weapons")},
                                 {"Armors", AccountJson::ListOf(account, "Armors")},
                                 {"EquipmentDropCount", AccountJson::RowOf(account, "EquipmentDropCount")}};
        return GameServer::Reply{200, "",
                                 boost::json::object{{"User", std::move(user)}, {"Received", std::move(received)}}};
    });
}

} // namespace game_server

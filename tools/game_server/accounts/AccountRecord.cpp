/*
 * Converts an account to and from the texts it is stored as, in three parts: the state (identity,
 * ad rewards, purchases, roll counts), the shop lineups, and one text per table. WriteState and
 * ReadState must agree on every key, as must WriteLineups and ReadLineups, because a member
 * missing from the text is read as empty or 0 without an error. The readers return false for text
 * they cannot use.
 */
#include "game_server/accounts/AccountRecord.h"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <string_view>
#include <utility>

#include "foundation/json_and_resources/JsonUtils.h"
#include "game_server/accounts/AccountJson.h"

namespace game_server {

namespace {

std::string TextOf(const boost::json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

boost::json::array ArrayOf(const boost::json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v && v->is_array() ? v->as_array() : boost::json::array{};
}

// Replaces all three lists together; one that is missing or not an array becomes empty.
void ReadLineupsOf(const boost::json::object& o, CommerceState& c) {
    c.GachaLineups = ArrayOf(o, "GachaLineups");
    c.ItemLineups = ArrayOf(o, "ItemLineups");
    c.StoreLineups = ArrayOf(o, "StoreLineups");
}

} // namespace

// Leaves out the tables and the lineups, so a change to those alone does not alter this text.
std::string AccountRecord::WriteState(const GameAccount& account) {
    boost::json::object o;
    o["UserId"] = account.UserId;
    o["Uuid"] = account.Uuid;
    o["LastLoginDay"] = account.LastLoginDay;
    o["TakeOverPassword"] = account.TakeOverPassword;
    // Written only when there is one, so that its absence is kept too; ReadState resets the member
    // before looking for the key.
    if (account.PendingAdReward) o["PendingAdReward"] = *account.PendingAdReward;
    o["AdRewardsToday"] = account.AdRewardsToday;
    o["AdRewardDay"] = account.AdRewardDay;
    o["AdRewardDraws"] = account.AdRewardDraws;
    o["SyncedKills"] = account.SyncedKills;
    o["FakeTime"] = account.FakeTime;

    const CommerceState& c = account.Commerce;
    boost::json::object commerce;
    boost::json::array delivered;
    for (const auto& id : c.DeliveredTransactions) delivered.push_back(boost::json::string(id));
    commerce["DeliveredTransactions"] = std::move(delivered);
    if (c.PendingStoreLineup) commerce["PendingStoreLineup"] = *c.PendingStoreLineup;
    boost::json::array failed;
    for (const auto& f : c.FailedPurchases)
        failed.push_back(
            boost::json::object{{"LineupId", f.LineupId}, {"ProductId", f.ProductId}, {"Reason", f.Reason}});
    commerce["FailedPurchases"] = std::move(failed);
    // Stored as pairs because JSON object keys are strings and the gacha ids are integers: 10
    // rolls on gacha 3 become [3,10].
    boost::json::array rolls;
    for (const auto& [gacha, count] : c.RollCounts) rolls.push_back(boost::json::array{gacha, count});
    commerce["RollCounts"] = std::move(rolls);

    o["Commerce"] = std::move(commerce);
    return boost::json::serialize(o);
}

std::string AccountRecord::WriteLineups(const GameAccount& account) {
    // Written from where they are rather than copied into a document first.
    const CommerceState& c = account.Commerce;
    // The keys are typed by hand here and have to match those in ReadLineupsOf. With no lineups at
    // all, each key holds [].
    std::string text = "{\"GachaLineups\":";
    text += boost::json::serialize(c.GachaLineups);
    text += ",\"ItemLineups\":";
    text += boost::json::serialize(c.ItemLineups);
    text += ",\"StoreLineups\":";
    text += boost::json::serialize(c.StoreLineups);
    text += '}';
    return text;
}

bool AccountRecord::ReadLineups(std::string_view text, GameAccount& account) {
    auto parsed = App::JsonUtils::Parse(text);
    // Text that does not parse to an object leaves the account's present lineups untouched.
    if (!parsed || !parsed->is_object()) return false;
    ReadLineupsOf(parsed->as_object(), account.Commerce);
    return true;
}

bool AccountRecord::ReadTables(const std::map<std::string, std::string>& tables, GameAccount& account) {
    // One unreadable table does not stop the others: it is left out, the rest are restored, and
    // the result is false. The account's former tables are gone in either case, so on false the
    // caller holds a partial set.
    bool whole = true;
    account.Tables.clear();
    for (const auto& [key, text] : tables) {
        if (auto parsed = App::JsonUtils::Parse(text))
            account.Tables.Restore(key, std::move(*parsed), text);
        else
            whole = false;
    }
    return whole;
}

bool AccountRecord::ReadState(std::string_view text, GameAccount& account) {
    auto parsed = App::JsonUtils::Parse(text);
    if (!parsed || !parsed->is_object()) return false;
    const boost::json::object& o = parsed->as_object();
    // A state without a user id is refused before anything is assigned, so a false result means
    // the account is unchanged.
    if (TextOf(o, "UserId").empty()) return false;

    account.UserId = TextOf(o, "UserId");
    account.Uuid = TextOf(o, "Uuid");
    account.LastLoginDay = TextOf(o, "LastLoginDay");
    account.TakeOverPassword = TextOf(o, "TakeOverPassword");
    account.PendingAdReward.reset();
    if (const auto* v = o.if_contains("PendingAdReward"); v && v->is_object()) account.PendingAdReward = v->as_object();
    account.AdRewardsToday = static_cast<int>(AccountJson::IntOf(o, "AdRewardsToday"));
    account.AdRewardDay = TextOf(o, "AdRewardDay");
    account.AdRewardDraws = AccountJson::IntOf(o, "AdRewardDraws");
    account.SyncedKills = AccountJson::IntOf(o, "SyncedKills");
    account.FakeTime = TextOf(o, "FakeTime");

    // Without a Commerce object the account keeps the commerce state it had, unlike the members
    // above, which are overwritten regardless.
    if (const auto* v = o.if_contains("Commerce"); v && v->is_object()) {
        const boost::json::object& commerce = v->as_object();
        // Lineups found in this text replace those in the account, so when ReadLineups is used as
        // well, whichever runs last decides. Without the GachaLineups key none of the three lists
        // is touched.
        CommerceState& c = account.Commerce;
        // Written by earlier versions of the store beside the rest; now apart (ReadLineups).
        if (commerce.contains("GachaLineups")) ReadLineupsOf(commerce, c);
        c.DeliveredTransactions.clear();
        for (const auto& id : ArrayOf(commerce, "DeliveredTransactions"))
            if (id.is_string()) c.DeliveredTransactions.insert(std::string(id.as_string()));
        c.PendingStoreLineup.reset();
        // The key's presence decides, not its value, so a pending lineup 0 stays distinct from
        // none.
        if (commerce.contains("PendingStoreLineup"))
            c.PendingStoreLineup = AccountJson::IntOf(commerce, "PendingStoreLineup");
        c.FailedPurchases.clear();
        for (const auto& f : ArrayOf(commerce, "FailedPurchases"))
            if (const auto* row = f.if_object())
                c.FailedPurchases.push_back({AccountJson::IntOf(*row, "LineupId"), TextOf(*row, "ProductId"),
                                             AccountJson::IntOf(*row, "Reason")});
        c.RollCounts.clear();
        // Entries that are not exactly two integers are skipped, and if a gacha id occurs twice
        // the later count wins.
        for (const auto& pair : ArrayOf(commerce, "RollCounts"))
            if (const auto* p = pair.if_array(); p && p->size() == 2 && p->at(0).is_int64() && p->at(1).is_int64())
                c.RollCounts[p->at(0).as_int64()] = p->at(1).as_int64();
    }
    return true;
}

} // namespace game_server

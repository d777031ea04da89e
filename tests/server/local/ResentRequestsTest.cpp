/*
 * Sends a request twice under one nonce and checks that the second reply matches the first and
 * that the account changed once. A request under a fresh nonce then shows that the same action
 * does take effect when it is new. Balances and items are set directly in the account's tables,
 * while the results are read back through the "User" request, as a client would see them.
 */
#include <boost/json.hpp>

#include "server/local/LocalServerFixture.h"

namespace {

using namespace local_server_test;
using ResentRequests = LocalServerFixture;

// A request whose reply was lost is sent again with its nonce: the server answers it with its
// first reply and changes the account once, a restart between the two included.
TEST_F(ResentRequests, AreAnsweredWithTheFirstReplyAndChangeTheAccountOnce) {
    auto player = NewPlayer();
    // BackHome pays for a run in progress and ends it, so a resend that was carried out again
    // would get 107002 instead of the first reply.
    ASSERT_EQ(player->Post("Dungeon/Challenge", "DungeonId=1&MysetId=1").code, 200);
    const double before = Coins(*player);
    const std::string nonce = RawClient::NewNonce();
    const auto first = player->Post("Dungeon/BackHome", "LastFloor=4&IsDeath=0&UseTicket=0", nonce);
    ASSERT_EQ(first.code, 200);
    const auto again = player->Post("Dungeon/BackHome", "LastFloor=4&IsDeath=0&UseTicket=0", nonce);
    EXPECT_EQ(again.code, 200) << "not 107002: the run was paid, the resend must not send the player to the title";
    EXPECT_EQ(again.data, first.data);
    // The old server object is destroyed here, so the first reply has to outlive it. The old
    // client still points at the old port, hence a new one with the same uuid and user id.
    Restart();
    auto same = Again(*player);
    EXPECT_EQ(same->Post("Dungeon/BackHome", "LastFloor=4&IsDeath=0&UseTicket=0", nonce).data, first.data);
    // 40 is one payment for floor 4; with the resend and the one after the restart paid too, the
    // wallet would hold more.
    EXPECT_EQ(Coins(*same), before + 40) << "paid once";

    // The same nonce with another body, or a fresh nonce, is a new request.
    EXPECT_EQ(same->Post("Dungeon/BackHome", "LastFloor=3&IsDeath=0&UseTicket=0", nonce).code, 107002)
        << "no run is in progress";
}

TEST_F(ResentRequests, AGachaRollOrAPurchaseIsChargedOnce) {
    auto player = NewPlayer();
    // Written straight into the account, so the rolls do not depend on what a new player starts
    // with.
    server->WithAccount(player->userId, [](game_server::GameAccount& account) {
        account.Tables["Wallet"].as_object()["FreeDiamond"] = 100000;
        account.Tables["Wallet"].as_object()["GoldTicket"] = 100000;
    });
    // The array is held by value because the Answer it comes from is gone after this statement;
    // lineup and setting point into this copy.
    auto lineups = player->Get("Gacha/ShopLineup").data.at("ShopLineup").as_array();
    ASSERT_FALSE(lineups.empty());
    const auto& lineup = lineups[0].as_object();
    const auto& setting = lineup.at("GachaSettings").as_array().at(0).as_object();
    const std::string roll = "GachaShopLineupId=" + std::to_string(lineup.at("LineupId").to_number<int64_t>()) +
                             "&GachaId=" + std::to_string(setting.at("GachaId").to_number<int64_t>());
    // Returns a copy of the whole wallet, so a change in any of its currencies shows in the
    // comparisons.
    auto wallet = [&] { return player->Get("User").data.at("User").at("Wallet"); };
    const auto start = wallet();
    const std::string nonce = RawClient::NewNonce();
    const auto first = player->Post("Gacha/Roll", roll, nonce);
    ASSERT_EQ(first.code, 200) << first.body;
    const auto afterOne = wallet();
    EXPECT_NE(afterOne, start);
    // Compares the bodies as text from "Data" on and leaves out what stands before it. Both are
    // cut at the position found in the first reply, which relies on the part before "Data" being
    // equally long in both.
    EXPECT_EQ(player->Post("Gacha/Roll", roll, nonce).body.substr(first.body.find("\"Data\"")),
              first.body.substr(first.body.find("\"Data\"")));
    EXPECT_EQ(wallet(), afterOne) << "the resent roll is not charged";
    EXPECT_EQ(player->Post("Gacha/Roll", roll).code, 200);
    EXPECT_NE(wallet(), afterOne) << "a new roll is";
}

// Every request that changes the account is answered once: resent, it neither charges nor
// grants again.
TEST_F(ResentRequests, APurchaseOrARevivalIsAppliedOnce) {
    auto player = NewPlayer();
    // The stock has to cover two real spends in each case: the first request and the one under a
    // fresh nonce at the end.
    server->WithAccount(player->userId, [](game_server::GameAccount& account) {
        account.Tables["Wallet"].as_object()["FreeDiamond"] = 1000;
        account.Tables["Items"] = boost::json::array{boost::json::object{{"Id", 1}, {"ItemId", 1}, {"Amount", 3}}};
    });
    ASSERT_EQ(player->Post("Dungeon/Challenge", "DungeonId=1&MysetId=1").code, 200);
    struct Case {
        const char* path;
        const char* form;
        const char* table; // what the request spends
    } const cases[] = {
        {"Shop/ItemLineup/Purchase", "LineupId=1&CostKind=2&Amount=1", "Wallet"},
        {"Dungeon/Death", "UseItem=1", "Items"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Reads the table this case spends from, as a copy, so a later request cannot alter a
        // value already taken.
        auto held = [&] { return player->Get("User").data.at("User").at(c.table); };
        const std::string nonce = RawClient::NewNonce();
        const auto first = player->Post(c.path, c.form, nonce);
        ASSERT_EQ(first.code, 200) << first.body;
        const auto afterOne = held();
        EXPECT_EQ(player->Post(c.path, c.form, nonce).data, first.data);
        EXPECT_EQ(held(), afterOne) << "the resend spent nothing";
        EXPECT_EQ(player->Post(c.path, c.form).code, 200);
        EXPECT_NE(held(), afterOne) << "a new request does";
    }
}

} // namespace

/*
 * Sends challenge and sync requests and then looks into the server's own account to see what was
 * stored. The static helpers build the three JSON texts of a sync: totals and drops, kill counts,
 * and mission data. Account gives the tests access to the stored tables and the kill total, while
 * Sent reports whether a request succeeded. The tests cover a repeated sync, a sync whose reply is
 * cut off and retried, and kill counts outside the normal range.
 */
#include <boost/json/parse.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "game_server/endpoints/dungeon/DungeonSyncEndpoint.h"
#include "game_server/accounts/GameAccount.h"
#include "game_server/GameServer.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "server/ApiFixture.h"
#include "server/api/dungeon/DungeonChallengeApi.h"
#include "server/api/dungeon/DungeonSyncApi.h"

namespace {

using namespace api_test;

// A run's account on the local server: the challenge takes the Myset as the run's equipment,
// and each sync leaves the account with the client's totals and drops, a resent drop once.
class DungeonRunAccount : public ApiFixture {
protected:
    DungeonRunAccount() {
        user->UserId = "1000001";
        server->WithAccount([](game_server::GameAccount& account) {
            account.Tables["Wallet"] = boost::json::object{{"Coin", 100}};
            account.Tables["Units"] = boost::json::parse(R"([{"Id":1,"UnitId":4,"Level":1,"Exp":0}])");
            // Myset 2 differs from Myset 1 in unit and weapon and also names an armour and a
            // skill, so the values 4, 3 and 7 found after the challenge show which of the two was
            // taken.
            account.Tables["Mysets"] = boost::json::parse(
                R"([{"Id":1,"MysetId":1,"IsMain":true,"UnitId":1,"WeaponDropCount":1},
                    {"Id":2,"MysetId":2,"IsMain":false,"UnitId":4,"WeaponDropCount":3,"ArmorDropCount2":7,"ActiveSkillId1":5}])");
            // The one weapon held has DropCount 3, while the drop in Data has 4, so the drop adds
            // a second row instead of replacing this one.
            account.Tables["Weapons"] = boost::json::parse(R"([{"Id":1,"DropCount":3,"WeaponId":1001}])");
        });
    }
    // Gives true only if the succeeded action ran by the time the queue settled; a failure of any
    // kind shows as false.
    bool Sent(Api::AbstractApi&& api) {
        bool ok = false;
        api.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { ok = true; });
        api.Request();
        EXPECT_TRUE(Settle());
        return ok;
    }
    // std::to_string writes a double with six decimals, so 1500.0 becomes 1500.000000 and the coin
    // parses as a floating-point JSON number. The weapon drop, the experience of 320.5 and floor 4
    // are the same on every call, so two calls with one coin value give identical text.
    static std::string Data(double coin) {
        return R"({"Drop":{"Weapon":[{"Id":2,"DropCount":4,"WeaponId":1002}],"Armor":[],"EquipmentDropCount":{"Id":0,"Weapon":4,"Armor":7}},)"
               R"("Lost":{"Item":[]},"DungeonEquipment":null,"Coin":)" +
               std::to_string(coin) + R"(,"UnitExp":320.5,"Floor":4})";
    }
    // Kill counts for floor 4, with one rare enemy always added. Check(3, 1) therefore stands for
    // 3 + 1 + 1 = 5 kills and Check(2, 0) for 2 + 1 + 0 = 3.
    static std::string Check(int enemies, int bosses) {
        return R"({"KillCountData":{"FloorCountDatas":[{"Floor":4,"EnemyCount":)" + std::to_string(enemies) +
               R"(,"RareEnemyCount":1,"BossCount":)" + std::to_string(bosses) +
               R"(,"EliteBossCount":0,"BackgroundEnemyCount":0,"MultiKillCount":0,"EffectBonusCount":0,"AdRewardEnemyCount":0,)"
               R"("EffectCoinBonusCount":0}]},"DropData":{"Weapons":[],"Armors":[]},"SellData":{"Weapons":[],"Armors":[]}})";
    }
    // Fixed text: its coin stays at 1500 even where a test passes Data another amount.
    static std::string Mission() {
        return R"({"DefeatData":{"NormalEnemies":[],"RareEnemies":[]},"DropData":{"Weapons":[],"Armors":[]},"UseItemData":[],)"
               R"("OtherData":{"Floor":4,"Coin":1500.0}})";
    }
    // Runs f on the account held by the server, so the assertions see the stored state and not the
    // client's copy of it.
    template <class F> void Account(F&& f) {
        server->WithAccount([&](game_server::GameAccount& account) { f(account); });
    }
};

TEST_F(DungeonRunAccount, TheChallengeTakesTheMysetAndEachSyncLeavesTheRunsTotalsAndDropsOnce) {
    ASSERT_TRUE(Sent(Api::DungeonChallengeApi(1, 2)));
    // Read from the client's user data, so this also shows that the challenge's reply delivered
    // the equipment.
    const auto equipment = user->GetUserDungeonEquipment();
    ASSERT_TRUE(equipment);
    EXPECT_EQ(equipment->UnitId, 4);
    EXPECT_EQ(equipment->WeaponDropCount, 3);
    EXPECT_EQ(equipment->ArmorDropCount2, 7);

    const std::string data = Data(1500.0);
    // The same texts go out twice as two separate requests. Coins, experience and drops must come
    // out equal after both, whereas the kills add up: 5 after the first pass and 10 after the
    // second.
    for (int sent = 1; sent <= 2; ++sent) {
        SCOPED_TRACE(sent);
        ASSERT_TRUE(Sent(Api::DungeonSyncApi(data, Check(3, 1), Mission(), false)));
        Account([&](game_server::GameAccount& account) {
            EXPECT_EQ(account.Tables["Wallet"].as_object()["Coin"].as_double(), 1500.0);
            // The client sent 320.5 and the account holds 320.0, so the fraction is dropped. The
            // value must still be stored as a double, because as_double throws on an integer.
            EXPECT_EQ(account.Tables["Units"].as_array()[0].as_object()["Exp"].as_double(), 320.0);
            EXPECT_EQ(account.Tables["Weapons"].as_array().size(), 2u) << "a resent drop replaces its row";
            EXPECT_EQ(account.Tables["EquipmentDropCount"].as_object()["Weapon"].as_int64(), 4);
            EXPECT_EQ(account.Tables["ChallengeDungeon"].as_object()["Floor"].as_int64(), 4);
            EXPECT_EQ(account.SyncedKills, 5 * sent) << "each sync brings the kills since the one before";
        });
    }
}

// A sync the server took but whose reply was lost is sent again, with its first nonce, when the
// player retries: its kills count once. A later sync's count again.
TEST_F(DungeonRunAccount, ASyncResentAfterItsReplyWasLostCountsItsKillsOnce) {
    ASSERT_TRUE(Sent(Api::DungeonChallengeApi(1, 2)));
    // Set after the challenge and limited to the sync path, so the challenge above gets its whole
    // reply.
    server->AddFault({.kind = game_server::GameServer::FaultKind::Truncated, .path = "Dungeon/Sync"});
    bool succeeded = false;
    Api::DungeonSyncApi api(Data(1500.0), Check(3, 1), Mission(), true);
    api.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { succeeded = true; });
    api.Request();
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(succeeded);
    // The failed attempt leaves the connector paused and the success action not yet called;
    // nothing more is sent until a choice is made.
    ASSERT_TRUE(connector->IsPause()) << "the retry choice is offered";
    // Plays the player choosing to retry. The queue must settle again before the result can be
    // read.
    Bus().ErrorReconnect(0);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(succeeded);
    const auto requests = server->Requests();
    // Guards the two index expressions below, whose unsigned subtraction would wrap on a shorter
    // list. The last two requests are the two attempts of the sync, as the challenge came before
    // them.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 1].Header("Nonce"), requests[requests.size() - 2].Header("Nonce"));
    Account([](game_server::GameAccount& account) { EXPECT_EQ(account.SyncedKills, 5); });

    // A newly built sync counts in full: 5 kills so far plus 2 + 1 + 0 gives 8.
    ASSERT_TRUE(Sent(Api::DungeonSyncApi(Data(1600.0), Check(2, 0), Mission(), false)));
    Account([](game_server::GameAccount& account) { EXPECT_EQ(account.SyncedKills, 8); });
}

// Counts a client cannot have: a negative one counts nothing, a huge one no more than the bound,
// and the total never wraps.
TEST_F(DungeonRunAccount, KillCountsAreKeptWithinBounds) {
    // The count is kept as text because 18446744073709551615 does not fit a signed 64-bit integer;
    // it is pasted into the JSON as it stands.
    struct Case {
        const char* enemies;
        int64_t before, expected;
    };
    const int64_t max = game_server::DungeonSyncEndpoint::MAX_KILLS_PER_COUNT;
    // In turn: -7 leaves a total of 10 unchanged; the largest signed value is cut to the bound;
    // the largest unsigned value, which would read as -1 if merely cast to signed, is cut to the
    // same bound; and 3 added to INT64_MAX - 1 stops at INT64_MAX.
    const Case cases[] = {
        {"-7", 10, 10},
        {"9223372036854775807", 0, max},
        {"18446744073709551615", 0, max},
        {"3", INT64_MAX - 1, INT64_MAX},
    };
    double coin = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemies);
        // Sets the total directly, so that no row depends on the one before it.
        Account([&](game_server::GameAccount& account) { account.SyncedKills = c.before; });
        const std::string check =
            R"({"KillCountData":{"FloorCountDatas":[{"Floor":4,"EnemyCount":)" + std::string(c.enemies) +
            R"(,"RareEnemyCount":0,"BossCount":0,"EliteBossCount":0,"BackgroundEnemyCount":0,)"
            R"("MultiKillCount":0,"EffectBonusCount":0,"AdRewardEnemyCount":0,"EffectCoinBonusCount":0}]},)"
            R"("DropData":{"Weapons":[],"Armors":[]},"SellData":{"Weapons":[],"Armors":[]}})";
        // The other kill counts in the text are zero, so the enemy count alone decides the result.
        // The coins rise from 101 to 104 over the rows, which makes each sync's data text
        // different.
        ASSERT_TRUE(Sent(Api::DungeonSyncApi(Data(coin += 1), check, Mission(), false)));
        Account([&](game_server::GameAccount& account) { EXPECT_EQ(account.SyncedKills, c.expected); });
    }
}

} // namespace

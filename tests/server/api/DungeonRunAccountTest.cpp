#include <boost/json/parse.hpp>

#include <memory>
#include <string>

#include "game_server/GameAccount.h"
#include "gamedata/user/UserDungeonEquipment.h"
#include "server/ApiFixture.h"
#include "server/api/DungeonChallengeApi.h"
#include "server/api/DungeonSyncApi.h"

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
            account.Tables["Mysets"] = boost::json::parse(
                R"([{"Id":1,"MysetId":1,"IsMain":true,"UnitId":1,"WeaponDropCount":1},
                    {"Id":2,"MysetId":2,"IsMain":false,"UnitId":4,"WeaponDropCount":3,"ArmorDropCount2":7,"ActiveSkillId1":5}])");
            account.Tables["Weapons"] = boost::json::parse(R"([{"Id":1,"DropCount":3,"WeaponId":1001}])");
        });
    }
    bool Sent(Api::AbstractApi&& api) {
        bool ok = false;
        api.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { ok = true; });
        api.Request();
        EXPECT_TRUE(Settle());
        return ok;
    }
    template <class F>
    void Account(F&& f) {
        server->WithAccount([&](game_server::GameAccount& account) { f(account); });
    }
};

TEST_F(DungeonRunAccount, TheChallengeTakesTheMysetAndEachSyncLeavesTheRunsTotalsAndDropsOnce) {
    ASSERT_TRUE(Sent(Api::DungeonChallengeApi(1, 2)));
    const auto equipment = user->GetUserDungeonEquipment();
    ASSERT_TRUE(equipment);
    EXPECT_EQ(equipment->UnitId, 4);
    EXPECT_EQ(equipment->WeaponDropCount, 3);
    EXPECT_EQ(equipment->ArmorDropCount2, 7);

    const std::string data =
        R"({"Drop":{"Weapon":[{"Id":2,"DropCount":4,"WeaponId":1002}],"Armor":[],"EquipmentDropCount":{"Id":0,"Weapon":4,"Armor":7}},)"
        R"("Lost":{"Item":[]},"DungeonEquipment":null,"Coin":1500.0,"UnitExp":320.5,"Floor":4})";
    const std::string check =
        R"({"KillCountData":{"FloorCountDatas":[{"Floor":4,"EnemyCount":3,"RareEnemyCount":1,"BossCount":1,)"
        R"("EliteBossCount":0,"BackgroundEnemyCount":0,"MultiKillCount":0,"EffectBonusCount":0,"AdRewardEnemyCount":0,)"
        R"("EffectCoinBonusCount":0}]},"DropData":{"Weapons":[],"Armors":[]},"SellData":{"Weapons":[],"Armors":[]}})";
    const std::string mission =
        R"({"DefeatData":{"NormalEnemies":[],"RareEnemies":[]},"DropData":{"Weapons":[],"Armors":[]},"UseItemData":[],)"
        R"("OtherData":{"Floor":4,"Coin":1500.0}})";
    for (int sent = 1; sent <= 2; ++sent) {
        SCOPED_TRACE(sent);
        ASSERT_TRUE(Sent(Api::DungeonSyncApi(data, check, mission, false)));
        Account([&](game_server::GameAccount& account) {
            EXPECT_EQ(account.Tables["Wallet"].as_object()["Coin"].as_double(), 1500.0);
            EXPECT_EQ(account.Tables["Units"].as_array()[0].as_object()["Exp"].as_double(), 320.0);
            EXPECT_EQ(account.Tables["Weapons"].as_array().size(), 2u) << "a resent drop replaces its row";
            EXPECT_EQ(account.Tables["EquipmentDropCount"].as_object()["Weapon"].as_int64(), 4);
            EXPECT_EQ(account.Tables["ChallengeDungeon"].as_object()["Floor"].as_int64(), 4);
            EXPECT_EQ(account.SyncedKills, 5 * sent) << "kills are counted per record sent";
        });
    }
}

} // namespace

// The skill tree, equipment reinforcement and the in-run video reward against the local
// server: what each costs shows in the next reply, and a refused step changes nothing.
#include <boost/json/parse.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/config/ConfigLevelUpValue.h"
#include "app/storage/CryptoUtil.h"
#include "game_server/endpoints/dungeon/DungeonAdRewardEndpoints.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/ApiFixture.h"
#include "server/api/dungeon/DungeonAdRewardLotApi.h"
#include "server/api/dungeon/DungeonAdRewardLotApiResponse.h"
#include "server/api/dungeon/DungeonAdRewardReceiveApi.h"
#include "server/api/equipment/EquipmentReinforcementApi.h"
#include "server/api/equipment/SkillTreeLevelUpApi.h"
#include "server/api/equipment/SkillTreeResetAllApi.h"
#include "server/api/equipment/SkillTreeUnlockApi.h"

namespace {

using namespace api_test;

// Seeds an account with one unit, one weapon, no armour, three of one item and 1000 coins. The
// tests compare those amounts with the client's tables after each reply, so the expected figures
// below all start from this seed.
class GrowthExchange : public ApiFixture {
protected:
    GrowthExchange() {
        user = std::make_shared<GameLogic::UserData>();
        user->UserId = "1000001";
        user->Uuid = "growth-uuid";
        // Derived from the Uuid set just above, so the Uuid must be assigned first and the hash
        // computed again if it changes.
        user->UidHash = CryptoUtil::Md5Sum(user->Uuid + App::ConfigApi::CHECK_SALT());
        GameLogic::Binder::SetUserData(user);
        // Unit 1 at level 11 has 20 skill points; its first node costs nothing and is open.
        server->WithAccount([](game_server::GameAccount& account) {
            account.Tables["Units"] = boost::json::parse(
                R"([{"UnitId":1,"Level":11,"UsingSkillPoint":0,"SkillTrees":[{"SkillTreeId":1,"No":1}],"ActiveSkills":[{"SkillId":1,"Level":1}]}])");
            account.Tables["Items"] = boost::json::parse(R"([{"ItemId":1,"Amount":3}])");
            account.Tables["Wallet"] = boost::json::parse(R"({"Coin":1000,"FreeDiamond":0})");
            // The reinforcement requests name a piece by its DropCount, here 4. With no armour
            // seeded, the same number with the armour kind finds nothing.
            account.Tables["Weapons"] = boost::json::parse(R"([{"DropCount":4,"WeaponId":1001,"Rarity":1,"Level":1}])");
            account.Tables["Armors"] = boost::json::array{};
            account.Tables["EquipmentDropCount"] = boost::json::parse(R"({"Weapon":4,"Armor":0})");
        });
    }

    // True when the request succeeded; a refusal is answered as the error dialog would.
    bool Send(Api::AbstractApi&& api) {
        bool ok = false;
        api.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { ok = true; });
        api.Request();
        EXPECT_TRUE(Settle());
        // A refusal leaves the connector paused, waiting for the dialog. Ending it here lets the
        // next request of the same test go out, which matters because the tests send many refused
        // requests in a row.
        if (connector->IsPause()) Bus().ErrorEndConnect(100500);
        return ok;
    }
    // Looks the row up at every call, so it shows the latest reply. It throws while the list is
    // empty, so it is used only after a request has succeeded.
    const GameLogic::UserUnit::Data& Unit() { return *user->UserUnits->GetList().at(0); }
    // Gives 0 for a skill the unit does not have, which is how the reset check sees that skill 2
    // is gone.
    int32_t SkillLevel(int32_t skillId) {
        for (const auto& s : Unit().ActiveSkills)
            if (s.SkillId == skillId) return s.Level;
        return 0;
    }
};

TEST_F(GrowthExchange, SkillTreeNodesOpenInOrderSpendTheirPointsAndComeBackOnReset) {
    EXPECT_FALSE(Send(Api::SkillTreeUnlockApi(1, 1, 3))) << "node 3 needs node 2";
    EXPECT_FALSE(Send(Api::SkillTreeUnlockApi(1, 1, 1))) << "node 1 is open already";
    EXPECT_FALSE(Send(Api::SkillTreeUnlockApi(9, 1, 1))) << "no such unit";

    ASSERT_TRUE(Send(Api::SkillTreeUnlockApi(1, 1, 2)));
    // Node 2 costs 10 of the 20 points, so 10 are left for the level-ups that follow.
    EXPECT_EQ(Unit().UsingSkillPoint, 10);
    EXPECT_EQ(Unit().SkillTrees.size(), 2u);
    EXPECT_EQ(SkillLevel(2), 1) << "the node's skill is granted";

    // Levels 2..4 of skill 2 cost 2 + 3 + 4 points.
    ASSERT_TRUE(Send(Api::SkillTreeLevelUpApi(1, 1, 2, 3)));
    // The last argument of the request is the number of levels to add, not the level to reach:
    // level 1 plus 3 gives 4. The cost of 9 brings the points used from 10 to 19.
    EXPECT_EQ(SkillLevel(2), 4);
    EXPECT_EQ(Unit().UsingSkillPoint, 19);
    EXPECT_FALSE(Send(Api::SkillTreeLevelUpApi(1, 1, 2, 1))) << "level 5 costs 5, one point is left";
    // A different refusal from the first one: node 2 is open by now, so it is the price that stops
    // it, 20 against the single point left.
    EXPECT_FALSE(Send(Api::SkillTreeUnlockApi(1, 1, 3))) << "node 3 costs 20";
    EXPECT_EQ(Unit().UsingSkillPoint, 19) << "a refusal spends nothing";

    ASSERT_TRUE(Send(Api::SkillTreeResetAllApi(1)));
    EXPECT_EQ(Unit().UsingSkillPoint, 0);
    ASSERT_EQ(Unit().SkillTrees.size(), 1u) << "only the free node stays";
    EXPECT_EQ(SkillLevel(2), 0);
    // Skill 1 belongs to the free node, so it survives the reset at its level.
    EXPECT_EQ(SkillLevel(1), 1);
    EXPECT_EQ(user->UserItems->GetList().size(), 1u) << "the reset reply carries the items";
}

TEST_F(GrowthExchange, ReinforcementTakesTheCoinsOfTheLevelsBetween) {
    // Here the last argument is the level to reach, unlike the skill level-up, which takes a
    // number of levels. The weapon goes from level 1 to 3, and both steps are paid at once.
    ASSERT_TRUE(Send(Api::EquipmentReinforcementApi(4, GameLogic::KindInformation::Kind::Weapon, 3)));
    // Weapon rarity 1: base 50, coefficient 1.125; levels 2 and 3.
    const double expected = App::ConfigLevelUpValue::GetLevelUpCoin(
        1, 3, App::ConfigLevelUpValue::ReinforcementCost{50, *platform::Decimal::TryFromDouble(1.125)});
    ASSERT_EQ(user->UserWallets->GetList().size(), 1u);
    // The expected cost comes from the same formula class the app uses, so this checks that the
    // server charges what the client would calculate.
    EXPECT_DOUBLE_EQ(user->UserWallets->GetList()[0]->Coin, 1000 - expected);
    ASSERT_EQ(user->UserWeapons->GetList().size(), 1u);
    EXPECT_EQ(user->UserWeapons->GetList()[0]->Level, 3);

    EXPECT_FALSE(Send(Api::EquipmentReinforcementApi(4, GameLogic::KindInformation::Kind::Weapon, 60))) << "too dear";
    EXPECT_FALSE(Send(Api::EquipmentReinforcementApi(4, GameLogic::KindInformation::Kind::Armor, 5))) << "no armour 4";
    // The weapon is at level 3 by now, so a target of 2 would lower it.
    EXPECT_FALSE(Send(Api::EquipmentReinforcementApi(4, GameLogic::KindInformation::Kind::Weapon, 2))) << "not a raise";
    // Read again after the three refusals: neither the level nor the coins may have moved.
    EXPECT_EQ(user->UserWeapons->GetList()[0]->Level, 3);
    EXPECT_DOUBLE_EQ(user->UserWallets->GetList()[0]->Coin, 1000 - expected);
}

TEST_F(GrowthExchange, VideoRewardIsDrawnOnceGrantedOnceAndStopsAtTheDailyLimit) {
    EXPECT_FALSE(Send(Api::DungeonAdRewardLotApi(3))) << "no run in progress";
    // Puts a run in progress straight into the account, without a challenge request, which removes
    // the reason for the refusal above.
    server->WithAccount([](game_server::GameAccount& account) {
        account.Tables["ChallengeDungeon"] = boost::json::parse(R"({"DungeonId":1,"Floor":3,"IsChallenge":1})");
    });
    EXPECT_FALSE(Send(Api::DungeonAdRewardReceiveApi())) << "nothing drawn yet";

    // Running totals that start at the seeded wallet. Each drawn amount is added to one of them,
    // and the wallet must match both after every grant.
    double coins = 1000, diamonds = 0;
    for (int i = 0; i < game_server::DungeonAdRewardEndpoints::DAILY_LIMIT; ++i) {
        SCOPED_TRACE(i);
        std::shared_ptr<Api::DungeonAdRewardLotApiResponse> lot;
        // Sent by hand and not through Send, because the test needs the reply itself to learn
        // which reward was drawn.
        Api::DungeonAdRewardLotApi draw(3);
        draw.SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) {
            lot = std::dynamic_pointer_cast<Api::DungeonAdRewardLotApiResponse>(r);
        });
        draw.Request();
        ASSERT_TRUE(Settle());
        // Checks every link of the chain, as the next line dereferences the last one.
        ASSERT_TRUE(lot && lot->Data && lot->Data->User && lot->Data->User->AdReward);
        const auto& reward = *lot->Data->User->AdReward;
        // The flag is true while draws remain for the day and false once the limit has been
        // reached, which the draw after the loop shows.
        EXPECT_TRUE(reward.WatchedAdLimit);
        (reward.Kind == GameLogic::KindInformation::Kind::Coin ? coins : diamonds) += reward.Amount;

        ASSERT_TRUE(Send(Api::DungeonAdRewardReceiveApi()));
        // The second receive must be refused, and the wallet checks below would also catch a
        // reward paid twice.
        EXPECT_FALSE(Send(Api::DungeonAdRewardReceiveApi())) << "a drawn reward is granted once";
        ASSERT_EQ(user->UserWallets->GetList().size(), 1u);
        EXPECT_DOUBLE_EQ(user->UserWallets->GetList()[0]->Coin, coins);
        EXPECT_DOUBLE_EQ(user->UserWallets->GetList()[0]->FreeDiamond, diamonds);
    }
    // Holds only if the loop makes at least three draws, so it depends on the daily limit being no
    // lower than that.
    EXPECT_GT(diamonds, 0) << "every third draw is diamonds";

    std::shared_ptr<Api::DungeonAdRewardLotApiResponse> last;
    // One draw beyond the limit. It still succeeds as a request and carries a reward record; the
    // refusal is told by the flag alone.
    Api::DungeonAdRewardLotApi draw(3);
    draw.SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) {
        last = std::dynamic_pointer_cast<Api::DungeonAdRewardLotApiResponse>(r);
    });
    draw.Request();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(last && last->Data && last->Data->User && last->Data->User->AdReward);
    EXPECT_FALSE(last->Data->User->AdReward->WatchedAdLimit) << "the day's limit is reached";
    // The draw past the limit left nothing to collect, so receiving is refused just as it was
    // before the first draw.
    EXPECT_FALSE(Send(Api::DungeonAdRewardReceiveApi()));
}

// The silent draw's failure reaches its caller at once, without a dialog or a retry.
TEST_F(GrowthExchange, FailedVideoDrawIsSilentAndReachesTheCaller) {
    // Applies to the draw's path alone and answers it with a server error, which for an ordinary
    // request would lead to the error dialog.
    server->AddFault({.kind = game_server::GameServer::FaultKind::Status500, .path = "Dungeon/AdRewardLot"});
    int32_t code = 0;
    Api::DungeonAdRewardLotApi draw(1);
    draw.SetFailedAction([&](int32_t c) { code = c; });
    draw.Request();
    // Steps just until the failure arrives; 0 serves as "not called yet", so the wait relies on
    // failure codes being non-zero.
    ASSERT_TRUE(StepUntil([&] { return code != 0; }));
    EXPECT_EQ(code, -2);
    // No dialog event was recorded and the connector is not paused, so no ErrorEndConnect is
    // needed here, unlike after the refusals in Send.
    EXPECT_TRUE(events->lines.empty());
    EXPECT_FALSE(connector->IsPause());
}

} // namespace

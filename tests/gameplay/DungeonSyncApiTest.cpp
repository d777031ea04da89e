/*
 * Sends dungeon syncs to a local game server and checks what arrives there, what the client takes
 * from the reply and what it keeps when a sync fails. The DungeonSync tests pass fixed JSON
 * records straight to DungeonSyncApi. The HistorySync tests let ActionHistorySystem build the
 * records from kills and events, while faults added to the server break, hold, garble or refuse a
 * sync. An exchange takes several engine steps, so a test calls Settle or StepUntil before it
 * reads the results. SyncedKills in the server's account then shows whether a kill was lost or
 * counted twice.
 */
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include <memory>
#include <string>
#include <vector>

#include "game_server/endpoints/dungeon/DungeonSyncEndpoint.h"
#include "gamedata/user/UserMyset.h"
#include "server/ApiFixture.h"
#include "server/api/dungeon/DungeonSyncApi.h"

using namespace api_test;

namespace {

// The three history records of a run as the server reads them, with one of each kind of entry.
const std::string kData =
    R"({"Drop":{"Weapon":[],"Armor":[],"EquipmentDropCount":null},"Lost":{"Item":[{"ItemId":1,"Amount":2}]},)"
    R"("DungeonEquipment":null,"Coin":1500.0,"UnitExp":320.5,"Floor":4})";
// The records describe one run: three plain kills and one rare kill on floor 4 stand here as
// EnemyCount 3 and RareEnemyCount 1, and in kMission as enemy 11 three times and enemy 12 once.
// Coins and used items agree between kData and kMission.
const std::string kCheck =
    R"({"KillCountData":{"FloorCountDatas":[{"Floor":4,"EnemyCount":3,"RareEnemyCount":1,"BossCount":0,)"
    R"("EliteBossCount":0,"BackgroundEnemyCount":0,"MultiKillCount":0,"EffectBonusCount":0,"AdRewardEnemyCount":0,)"
    R"("EffectCoinBonusCount":0}]},"DropData":{"Weapons":[{"ActionCount":1,"Floor":4,"EnemyType":3,"EnemyGroupId":7,)"
    R"("EnemyId":70,"DropEquipmentGroupId":9,"DropType":0,"UserWeaponData":{"Id":1}}],"Armors":[]},)"
    R"("SellData":{"Weapons":[],"Armors":[]}})";
const std::string kMission =
    R"({"DefeatData":{"NormalEnemies":[{"EnemyId":11,"Count":3}],"RareEnemies":[{"EnemyId":12,"Count":1}]},)"
    R"("DropData":{"Weapons":[],"Armors":[]},"UseItemData":[{"ItemId":1,"Count":2}],"OtherData":{"Floor":4,"Coin":1500.0}})";

class DungeonSync : public ApiFixture {};

TEST_F(DungeonSync, SendsTheThreeRecordsInOrderAndTakesTheLoadoutsOfTheReply) {
    // The reply returns the account's loadouts, so the row has to be on the server before the
    // request. The client finds it under MysetId 1, not under Id 101.
    server->WithAccount([](game_server::GameAccount& account) {
        account.Tables["Mysets"] = boost::json::parse(
            R"([{"Id":101,"MysetId":1,"IsMain":true,"UnitId":1,"WeaponDropCount":0,"ArmorDropCount1":0,
                "ArmorDropCount2":0,"ArmorDropCount3":0,"ArmorDropCount4":0,"ArmorDropCount5":0,"ArmorDropCount6":0,
                "ArmorDropCount7":0,"ArmorDropCount8":0,"ActiveSkillId1":0,"ActiveSkillId2":0,"ActiveSkillId3":0,
                "ActiveSkillId4":0,"ActiveSkillId5":0}])");
    });
    bool succeeded = false;
    Api::DungeonSyncApi api(kData, kCheck, kMission, false);
    api.SetSucceededAction([&](const std::shared_ptr<Api::Response>& reply) { succeeded = reply != nullptr; });
    api.Request();
    ASSERT_EQ(connector->ConnectList().size(), 1u);
    // Looked at before Settle, while the request is still in the queue. The last constructor
    // argument, false, makes the sync silent: no connecting display, no error message and no
    // choice to retry.
    const Api::ConnectData& sent = *connector->ConnectList().front();
    EXPECT_FALSE(sent.IsShowConnecting);
    EXPECT_FALSE(sent.IsShowErrorMessage);
    EXPECT_FALSE(sent.IsRetrySelect);
    EXPECT_EQ(sent.Url, App::ConfigApi::CreateUrl("Dungeon/Sync"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(succeeded);

    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].fields.size(), 3u);
    EXPECT_EQ(requests[0].fields[0], (std::pair<std::string, std::string>{"Data", kData}));
    EXPECT_EQ(requests[0].fields[1], (std::pair<std::string, std::string>{"Check", kCheck}));
    EXPECT_EQ(requests[0].fields[2], (std::pair<std::string, std::string>{"Mission", kMission}));
    ASSERT_TRUE(user->UserMysets->GetData(1));
    EXPECT_TRUE(user->UserMysets->GetData(1)->IsMain);
}

// The local server refuses records that are not the server's form, as a dungeon data error.
TEST_F(DungeonSync, TheServerRefusesRecordsOfAnotherForm) {
    // Check returns an empty string for records it accepts, so a non-empty result stands for a
    // refusal.
    EXPECT_EQ(game_server::DungeonSyncEndpoint::Check(kData, kCheck, kMission), "");
    const std::string swapped = R"({"Lost":{"Item":[]},"Drop":{"Weapon":[],"Armor":[],"EquipmentDropCount":null},)"
                                R"("DungeonEquipment":null,"Coin":0,"UnitExp":0,"Floor":1})";
    EXPECT_NE(game_server::DungeonSyncEndpoint::Check(swapped, kCheck, kMission), "");
    EXPECT_NE(game_server::DungeonSyncEndpoint::Check(kData, "{\"KillCountData\":", kMission), "");
    EXPECT_NE(game_server::DungeonSyncEndpoint::Check(kData, kCheck, R"({"DefeatData":{}})"), "");

    Api::DungeonSyncApi api(swapped, kCheck, kMission, true);
    api.Request();
    EXPECT_TRUE(connector->ConnectList().front()->IsShowConnecting);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(events->lines.size(), 1u);
    EXPECT_TRUE(events->lines[0].starts_with("ConnectBackTitleError(107001|")) << events->lines[0];
}

} // namespace

// The action history against the local server: its records pass the server's check, it goes
// ahead of other requests, and a rejection of the run's data discards the unfinished run.
#include "game_server/accounts/AccountJson.h"
#include "game_server/endpoints/dungeon/DungeonEndpoints.h"
#include "gamedata/user/items/UserWallet.h"
#include "gameplay/ActionHistorySystem.h"
#include "gameplay/GameState.h"
#include "server/api/dungeon/DungeonBackHomeApi.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/events/EventBus.h"

namespace {

// Writes nothing and counts just the two calls the tests ask about: deletes after a rejected run,
// and saves when the game is paused.
class CountingStore final : public GameLogic::IDungeonInterruptSystem {
public:
    void SaveDungeonInterruptData() override { ++saves; }
    void SaveActionHistory() override {}
    void LoadDungeonInterruptData() override {}
    void DeleteDungeonInterruptData() override { ++deletes; }
    bool ExistDungeonInterruptData() const override { return false; }
    void UpdateGameplayData() override {}
    void SetInterruptDataGameStart(bool) override {}
    bool IsInterruptDataGameStart() const override { return false; }
    int saves = 0;
    int deletes = 0;
};

class HistorySync : public ApiFixture {
protected:
    // Event bus, store and game state are bound before the history component is added, so it can
    // find them from the start. Floor 3 is the floor that later appears in the recorded kills.
    HistorySync() {
        GameLogic::Binder::SetEventBus(bus);
        GameLogic::Binder::SetDungeonInterruptSystem(store);
        state->ActiveDungeon = dungeon;
        state->Player = std::make_shared<gameplay_test::FakePlayer>();
        dungeon->floor = 3;
        GameLogic::Binder::SetGameState(state);
        history = engine::GameObject::Create("ActionHistorySystem")->AddComponent<GameLogic::ActionHistorySystem>();
        monster.prototype = std::make_shared<GameLogic::Character>();
    }
    // Binder's bindings outlast the fixture, while the bus is a raw pointer to a component of this
    // test's engine, so they are cleared before the next test.
    ~HistorySync() override {
        GameLogic::Binder::SetEventBus(nullptr);
        GameLogic::Binder::SetDungeonInterruptSystem(nullptr);
        GameLogic::Binder::SetGameState(nullptr);
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& r : server->Requests()) paths.push_back(r.path);
        return paths;
    }

    GameLogic::EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<GameLogic::EventBus>();
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    std::shared_ptr<GameLogic::GameState> state = std::make_shared<GameLogic::GameState>();
    std::shared_ptr<gameplay_test::FakeDungeon> dungeon = std::make_shared<gameplay_test::FakeDungeon>();
    gameplay_test::FakeCharacter monster{"Monster"};
    GameLogic::ActionHistorySystem* history = nullptr;
};

TEST_F(HistorySync, TheServerAcceptsTheRecordsAndTheSentOnesAreCleared) {
    history->KillCount(&monster);
    bus->ItemsUsed(nullptr, 1, 1);
    bus->MultikillBonusGranted(nullptr, 5, 10);
    history->ApiRequest(false, nullptr);
    ASSERT_TRUE(Settle());
    // gtest builds the message only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(events->lines.empty()) << events->lines.front();
    EXPECT_EQ(Paths(), std::vector<std::string>{"Dungeon/Sync"});
    EXPECT_FALSE(history->IsConnecting());
    EXPECT_FALSE(history->CanApiRequest());
}

TEST_F(HistorySync, ASyncIsSentAheadOfTheRequestThatWasQueued) {
    history->KillCount(&monster);
    UserApi user;
    // There is no call to ApiRequest here: the pending kill alone makes the history put its sync
    // in front of this request.
    user.Request();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Dungeon/Sync", "User"}));
    EXPECT_FALSE(history->CanApiRequest());
}

// A silent sync whose connection breaks keeps its records: it is sent again as it was, and
// what was recorded since follows in the sync after it.
TEST_F(HistorySync, AFailedSyncLosesNothing) {
    server->AddFault({game_server::GameServer::FaultKind::Reset, "Dungeon/Sync"});
    history->KillCount(&monster);
    history->ApiRequest(false, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(history->IsConnecting());
    EXPECT_TRUE(history->CanApiRequest());
    // Recorded while the first sync is kept. The next ApiRequest repeats the kept sync unchanged,
    // without this kill, so one more call is needed to send it.
    history->KillCount(&monster);
    history->ApiRequest(false, nullptr);
    ASSERT_TRUE(Settle());
    history->ApiRequest(false, nullptr);
    ASSERT_TRUE(Settle());
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].fields, requests[0].fields);
    const std::string* check = requests[2].Field("Check");
    ASSERT_TRUE(check);
    // EnemyCount is 1 because this sync carries the second kill alone; 2 would mean the first kill
    // had been folded in again although the resend already delivered it.
    EXPECT_NE(check->find(R"({"Floor":3,"EnemyCount":1,)"), std::string::npos) << *check;
    EXPECT_FALSE(history->CanApiRequest());
    server->WithAccount([](game_server::GameAccount& account) { EXPECT_EQ(account.SyncedKills, 2); });
}

// A silent sync that times out is sent again; what was recorded while it hung goes with the
// one after it, and nothing is counted twice.
TEST_F(HistorySync, ATimedOutSyncIsResentAndTheRecordsMadeMeanwhileFollowIt) {
    server->AddFault({game_server::GameServer::FaultKind::Hold, "Dungeon/Sync"});
    history->KillCount(&monster);
    history->ApiRequest(false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return server->HeldCount() == 1; }));
    history->KillCount(&monster);
    // 61 frames of one second take the held request past its timeout without any real waiting.
    for (int i = 0; i < 61; ++i) engine.Step(1.0);
    ASSERT_TRUE(Settle());
    // The late answer is let go only after the client has given up on it, and must not disturb the
    // state checked below.
    server->ReleaseHeld();
    EXPECT_FALSE(history->IsConnecting());
    ASSERT_TRUE(history->CanApiRequest());
    history->ApiRequest(false, nullptr);
    ASSERT_TRUE(Settle());
    std::vector<std::string> checks;
    for (const auto& r : server->Requests())
        if (const std::string* check = r.Field("Check")) checks.push_back(*check);
    // The number of resends is left open. The last record must hold just the kill made during the
    // hang, as the first kill went out with the held sync.
    ASSERT_GE(checks.size(), 2u);
    EXPECT_NE(checks.back().find(R"({"Floor":3,"EnemyCount":1,)"), std::string::npos) << checks.back();
    EXPECT_FALSE(history->CanApiRequest());
}

// Also when the rejected sync was one kept after an unknown outcome: it is not kept again.
TEST_F(HistorySync, ARejectedRunDropsItsRecordsAndItsUnfinishedRunFile) {
    server->AddFault({game_server::GameServer::FaultKind::Reset, "Dungeon/Sync"});
    history->KillCount(&monster);
    history->ApiRequest(false, nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(history->HasKeptSync());
    server->AddFault({game_server::GameServer::FaultKind::ErrorCode, "Dungeon/Sync", 107005});
    history->ApiRequest(true, nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(events->lines.size(), 1u);
    EXPECT_TRUE(events->lines[0].starts_with("ConnectBackTitleError(107005|"));
    // Ends the failed connection with the server's code. The checks after it expect the unfinished
    // run deleted, and both the kept sync and the waiting records gone.
    Bus().ErrorEndConnect(107005);
    EXPECT_EQ(store->deletes, 1);
    EXPECT_TRUE(history->IsDungeonSyncError());
    EXPECT_FALSE(history->HasKeptSync());
    EXPECT_FALSE(history->CanApiRequest());
    // Pausing must not save the dropped run again.
    engine.Pause(true);
    EXPECT_EQ(store->saves, 0);
}

// Going home while a sync is in flight: the home reply replaces the wallet with the server's,
// so what was earned after that sync was built must reach the server first.
TEST_F(HistorySync, CoinsEarnedWhileASyncIsInFlightReachTheServerBeforeGoingHome) {
    server->WithAccount([](game_server::GameAccount& account) {
        game_server::AccountJson::RowOf(account, "ChallengeDungeon")["IsChallenge"] = 1;
        game_server::AccountJson::RowOf(account, "ChallengeDungeon")["DungeonId"] = 1; // ten floors
        game_server::AccountJson::RowOf(account, "Wallet")["Coin"] = 0.0;
    });
    user->UserWallets->SetResourceAmount(GameLogic::ResourceType::Coin, 1000);
    server->AddFault({game_server::GameServer::FaultKind::Hold, "Dungeon/Sync"});
    history->KillCount(&monster);
    history->ApiRequest(false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return server->HeldCount() == 1; }));

    // The sync in flight was built with 1000 coins. Without a second sync the server would still
    // hold 1000, and the home reply would overwrite the 3000 here with too small a sum.
    user->UserWallets->SetResourceAmount(GameLogic::ResourceType::Coin, 3000);
    history->KillCount(&monster);
    bool home = false;
    // The callback runs once the sync in flight and the one for the newer records are done, so
    // BackHome is the third request and the server's wallet is up to date when it arrives.
    history->SendPendingThen([&] {
        Api::DungeonBackHomeApi api(dungeon->floor, false, false);
        api.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { home = true; });
        api.Request();
    });
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_EQ(server->CountRequests("Dungeon/BackHome"), 0u) << "going home waits for the sync in flight";

    server->ReleaseHeld();
    ASSERT_TRUE(StepUntil([&] { return home; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Dungeon/Sync", "Dungeon/Sync", "Dungeon/BackHome"}));
    server->WithAccount([&](game_server::GameAccount& account) {
        EXPECT_EQ(game_server::AccountJson::NumberOf(game_server::AccountJson::RowOf(account, "Wallet"), "Coin"),
                  3000 + dungeon->floor * game_server::DungeonEndpoints::COINS_PER_FLOOR);
        EXPECT_EQ(account.SyncedKills, 2);
    });
    // The client's wallet now comes from the reply: the 3000 that reached the server plus
    // COINS_PER_FLOOR for each of the three floors, equal to the server's own row.
    EXPECT_EQ(user->UserWallets->GetResourceAmount(GameLogic::ResourceType::Coin),
              3000 + dungeon->floor * game_server::DungeonEndpoints::COINS_PER_FLOOR);
}

// Silent syncs that fail, again and again. An unreadable reply leaves the outcome unknown (the
// server took it): the same request goes again, nonce and all, and the server counts it once;
// what was recorded meanwhile follows in the sync after it. A server code means nothing was
// taken: the records are folded back and go with the next sync. Either way the server ends
// with the client's kills.
TEST_F(HistorySync, SilentFailuresNeitherLoseNorDoubleTheKills) {
    struct Case {
        const char* name;
        game_server::GameServer::FaultKind fault;
        bool kept;
    };
    // The rounds add 1, 2, 3 and 4 kills, 10 in all. With an unreadable reply the first request,
    // holding 1 kill, goes out in all four rounds, and the 9 later kills follow in a fifth
    // request. With a server code the requests hold 1, 3, 6 and then 10 kills, since refused ones
    // are folded back.
    const std::vector<Case> cases{{"unreadable reply", game_server::GameServer::FaultKind::Truncated, true},
                                  {"server code", game_server::GameServer::FaultKind::ErrorCode, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same server, so its request list and kill count start again from
        // zero; leftovers would shift the indexes used below.
        server->ClearRequests();
        server->WithAccount([](game_server::GameAccount& account) { account.SyncedKills = 0; });
        // times = 3 spoils rounds 0 to 2, and round 3 gets through. That is why HasKeptSync is
        // compared with the case only in the first three rounds.
        server->AddFault({.kind = c.fault, .path = "Dungeon/Sync", .code = 100500, .chunkBytes = 16, .times = 3});
        int kills = 0;
        for (int round = 0; round < 4; ++round) {
            for (int i = 0; i <= round; ++i, ++kills) history->KillCount(&monster);
            history->ApiRequest(false, nullptr);
            ASSERT_TRUE(Settle());
            // Nobody is there to answer the error dialog: the queue is failed.
            if (connector->IsPause()) Bus().ErrorEndConnect(100500);
            if (round < 3) {
                EXPECT_EQ(history->HasKeptSync(), c.kept);
            }
        }
        EXPECT_FALSE(history->HasKeptSync());
        history->ApiRequest(false, nullptr);
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(history->CanApiRequest());
        // The total is 10 in both cases. If the server counted a repeated request again, the
        // unreadable replies would end at 13: four times 1, plus 9.
        server->WithAccount([&](game_server::GameAccount& account) { EXPECT_EQ(account.SyncedKills, kills); });

        const auto requests = server->Requests();
        if (c.kept) {
            ASSERT_EQ(requests.size(), 5u) << "four attempts of the first sync, then the newer records";
            for (size_t i = 1; i < 4; ++i) {
                EXPECT_EQ(requests[i].Header("Nonce"), requests[0].Header("Nonce"));
                EXPECT_EQ(requests[i].fields, requests[0].fields);
            }
            EXPECT_NE(requests[4].Header("Nonce"), requests[0].Header("Nonce"));
        } else {
            // A refused request is built anew with more kills, so it carries a nonce of its own;
            // with the old one the server could take it for a repeat and leave the added kills
            // uncounted.
            for (size_t i = 1; i < requests.size(); ++i)
                EXPECT_NE(requests[i].Header("Nonce"), requests[i - 1].Header("Nonce"));
        }
        events->lines.clear();
    }
}

} // namespace

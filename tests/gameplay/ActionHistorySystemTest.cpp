/*
 * Exercises the action history, which counts what happens in a dungeon run and sends it to the
 * server as a Dungeon/Sync request. Kills arrive as direct calls, other events over the gameplay
 * bus; they land in the current buffer, or in a second one while a sync is in flight, and the two
 * are merged once that sync is settled. A queueing connector replaces the network, so a test
 * decides how a request ends by calling its OnSucceeded or OnFailed. Time moves when a test
 * changes the clock, and frames pass when it steps the engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/ConfigApi.h"
#include "app/context/Binder.h"
#include "app/context/ILoginSystem.h"
#include "app/context/IServerTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "gamedata/records/DungeonInterruptData.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/stats/EnemyParameter.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserTableTestSupport.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gameplay/ActionHistorySystem.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gamedata/records/BackgroundRewardData.h"
#include "gameplay/records/VisualBossRewardData.h"
#include "gameplay/events/EventBus.h"
#include "server/Binder.h"
#include "server/EventBus.h"
#include "server/api/connector/ConnectData.h"
#include "server/api/connector/IAPIConnector.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// The connector as far as the history needs it: it announces each request, then queues it.
class QueueingConnector final : public Api::IAPIConnector {
public:
    void Request(std::shared_ptr<Api::ConnectData> data) override {
        // Announcing before queueing lets a listener put its own request in front: a sync
        // requested from inside ConnectReserve is pushed first and this request follows. With the
        // steps swapped, the sync would land behind the request it has to precede.
        if (Api::IEventBus* bus = Api::Binder::EventBus()) bus->ConnectReserve(data->Url);
        queue.push_back(std::move(data));
    }
    bool NowConnecting() const override { return false; }
    void ClearConnectAll() override { queue.clear(); }
    // The oldest queued sync, taken off the queue.
    std::shared_ptr<Api::ConnectData> TakeSync() {
        // Other requests keep their place in the queue. The pointer is copied before erase
        // destroys the queue's own one, and the loop is left at once because erase invalidates the
        // iterator. Null means that no sync is waiting.
        for (auto it = queue.begin(); it != queue.end(); ++it)
            if ((*it)->Url == App::ConfigApi::CreateUrl("Dungeon/Sync")) {
                auto sync = *it;
                queue.erase(it);
                return sync;
            }
        return nullptr;
    }
    std::vector<std::shared_ptr<Api::ConnectData>> queue;
};

// One number answers for server, client and game time, so they move together and stand still
// between a test's changes.
class ManualServerTime final : public App::IServerTime {
public:
    void SyncTime(int64_t) override {}
    std::optional<int64_t> ServerTimeNowOrNull() const override { return now; }
    int64_t ClientTime() const override { return now; }
    int64_t GameTime() const override { return now; }
    int64_t ServerDateTime() const override { return now; }
    int64_t now = 1'700'000'000;
};

// Counts login requests without sending them, so a login shows up in requests and not in the
// connector's queue.
class Login final : public App::ILoginSystem {
public:
    bool CanLogin() const override { return canLogin; }
    void SetCanLogin(bool v) override { canLogin = v; }
    void ApiRequest() override { ++requests; }
    bool canLogin = false;
    int requests = 0;
};

// Counts saves and deletes without touching a file.
class InterruptStore final : public IDungeonInterruptSystem {
public:
    void SaveDungeonInterruptData() override { ++saves; }
    void SaveActionHistory() override { ++historySaves; }
    void LoadDungeonInterruptData() override {}
    void DeleteDungeonInterruptData() override { ++deletes; }
    bool ExistDungeonInterruptData() const override { return false; }
    void UpdateGameplayData() override {}
    void SetInterruptDataGameStart(bool) override {}
    bool IsInterruptDataGameStart() const override { return false; }
    int saves = 0;
    int historySaves = 0;
    int deletes = 0;
};

class ActionHistory : public user_test::UserTables {
protected:
    ActionHistory() {
        // The base fixture owns the user data through a unique_ptr. The empty deleter makes this
        // shared_ptr non-owning; otherwise the object would be deleted twice.
        Binder::SetUserData(std::shared_ptr<UserData>(m_user.get(), [](UserData*) {}));
        Binder::SetEventBus(bus);
        Binder::SetDungeonInterruptSystem(store);
        Api::Binder::SetEventBus(apiBus);
        Api::Binder::SetApiConnector(connector);
        App::Binder::SetServerTime(clock);
        App::Binder::SetLoginSystem(login);
        // No COIN limit row is loaded, so the amount is stored uncapped. It returns as 1500 in the
        // sync texts, as does the floor 4 set below.
        m_user->UserWallets->SetResourceAmount(ResourceType::Coin, 1500);
        state->ActiveDungeon = dungeon;
        state->Player = player;
        dungeon->player = player;
        dungeon->floor = 4;
        Binder::SetGameState(state);
        // The component comes last, when services, state and player are bound, so that it finds
        // them from its creation on.
        history = engine::GameObject::Create("ActionHistorySystem")->AddComponent<ActionHistorySystem>();
    }
    ~ActionHistory() override {
        // This body runs before the members and the base fixture are destroyed, so the binders let
        // go of the user data while it still exists.
        Binder::ClearAll();
        Api::Binder::ClearAll();
        App::Binder::ClearAll();
    }

    // A monster of the given kind whose stat provider answers the enemy id.
    std::shared_ptr<FakeCharacter> Monster(int32_t enemyId, bool rare = false, bool boss = false, bool elite = false) {
        // The enemy id is reached through the prototype's parameter, so the chain of row,
        // parameter and prototype has to be complete. With no flag set the monster counts as a
        // plain enemy.
        auto row = std::make_shared<EnemyDefs::Data>();
        row->EnemyId = enemyId;
        auto parameter = std::make_shared<EnemyParameter>();
        parameter->SetData(row);
        auto c = std::make_shared<FakeCharacter>("Monster");
        c->prototype = std::make_shared<Character>();
        c->prototype->Parameter = parameter;
        c->rareEnemy = rare;
        c->boss = boss;
        c->eliteBoss = elite;
        return c;
    }
    ActionHistorySystem::FloorCountData Floor(ActionHistorySystem::ActionHistorySystemData& buffer, int32_t floor) {
        // A floor without an entry gives zeros, so a check that must tell a missing floor from an
        // empty one asks KillCountData itself.
        const ActionHistorySystem::FloorCountData* held = buffer.KillCountData.TryGet(floor);
        return held ? *held : ActionHistorySystem::FloorCountData{};
    }
    std::string Field(const Api::ConnectData& sync, const char* key) {
        // Missing parameters and an absent key both give an empty text, so a search in it fails as
        // a check and does not crash.
        const std::string* value = sync.Parameters ? sync.Parameters->Find(key) : nullptr;
        return value ? *value : "";
    }
    // The floor and ids are fixed so that a test can recognise them in the recorded drop; a null
    // piece makes a reward without equipment.
    VisualBossRewardData Reward(std::shared_ptr<IUserEquipment> piece, int32_t enemyId = 70) {
        VisualBossRewardData reward;
        reward.EquipmentActionData.Floor = 4;
        reward.EquipmentActionData.EnemyType = EnemyType::Boss;
        reward.EquipmentActionData.EnemyGroupId = 7;
        reward.EquipmentActionData.EnemyId = enemyId;
        reward.EquipmentActionData.DropEquipmentGroupId = 9;
        reward.UserEquipment = std::move(piece);
        return reward;
    }

    // Declared first because members are initialized in declaration order and the bus below
    // already creates a GameObject. It is also the last of these members to be destroyed.
    engine::Engine engine;
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
    std::shared_ptr<Api::EventBus> apiBus = std::make_shared<Api::EventBus>();
    std::shared_ptr<QueueingConnector> connector = std::make_shared<QueueingConnector>();
    std::shared_ptr<ManualServerTime> clock = std::make_shared<ManualServerTime>();
    std::shared_ptr<Login> login = std::make_shared<Login>();
    std::shared_ptr<InterruptStore> store = std::make_shared<InterruptStore>();
    std::shared_ptr<GameState> state = std::make_shared<GameState>();
    std::shared_ptr<FakeDungeon> dungeon = std::make_shared<FakeDungeon>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    ActionHistorySystem* history = nullptr;
};

TEST_F(ActionHistory, KillsCountByKindOnTheCurrentFloor) {
    struct Case {
        const char* name;
        std::shared_ptr<FakeCharacter> target;
        int enemy, rare, boss, elite;
        int normalDefeats, rareDefeats;
    };
    auto hero = std::make_shared<FakeCharacter>("Hero");
    hero->playerCharacter = true;
    // The elite boss carries the boss flag too but counts as elite alone. Bosses of either sort
    // enter the floor counters and not the defeat records per enemy, hence the two zeros at the
    // end of their lines.
    const std::vector<Case> cases{
        {"minion", Monster(11), 1, 0, 0, 0, 1, 0},
        {"rare enemy", Monster(12, true), 0, 1, 0, 0, 0, 1},
        {"boss", Monster(13, false, true), 0, 0, 1, 0, 0, 0},
        {"elite boss", Monster(14, false, true, true), 0, 0, 0, 1, 0, 0},
        {"player character", hero, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, kills from the previous case would add up, and CanApiRequest would stay
        // true for the player character.
        history->Clear();
        history->KillCount(c.target.get());
        auto& now = history->NowSystemData();
        const ActionHistorySystem::FloorCountData floor = Floor(now, 4);
        EXPECT_EQ(floor.EnemyCount, c.enemy);
        EXPECT_EQ(floor.RareEnemyCount, c.rare);
        EXPECT_EQ(floor.BossCount, c.boss);
        EXPECT_EQ(floor.EliteBossCount, c.elite);
        EXPECT_EQ(now.NormalEnemyDefeatCountData.size(), static_cast<size_t>(c.normalDefeats));
        EXPECT_EQ(now.RareEnemyDefeatCountData.size(), static_cast<size_t>(c.rareDefeats));
        EXPECT_EQ(history->CanApiRequest(), c.target != hero);
    }
    // Defeat records are looked up by enemy id, so a second kill of 12 raises its count to 2 and
    // adds no second entry.
    history->Clear();
    history->KillCount(Monster(12, true).get());
    history->KillCount(Monster(12, true).get());
    EXPECT_EQ(history->NowSystemData().RareEnemyDefeatCountData.TryGet(12)->Count, 2);
}

// What is recorded while a sync is in flight reaches a later sync, whatever the first's outcome:
// the next one after a success or a server code; after an unknown outcome (a time-out) the
// first goes again unchanged, and the newer records follow in the sync after it.
TEST_F(ActionHistory, RecordsMadeDuringASyncGoOutWithTheNextOne) {
    // In all three rounds one kill on floor 4 goes out with the first sync and two kills on floor
    // 6 come later. Floor 6 must end at 2 each time; floor 4 still shows 1 just when the server
    // refused the first sync.
    enum class Outcome { Success, ServerCode, Unknown };
    for (Outcome outcome : {Outcome::Success, Outcome::ServerCode, Outcome::Unknown}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        history->Clear();
        history->KillCount(Monster(11).get());
        history->ApiRequest(false, nullptr);
        auto first = connector->TakeSync();
        ASSERT_TRUE(first);
        // The connector double assigns no nonce, so one is set by hand to be recognised on the
        // repeat.
        first->Nonce = "nonce of the first attempt";
        EXPECT_TRUE(history->IsConnecting());
        dungeon->floor = 6;
        history->KillCount(Monster(11).get());
        EXPECT_EQ(Floor(history->NextSystemData(), 6).EnemyCount, 1);
        // Floor 6 has to be absent, not merely zero: the buffer being sent must stay as it was
        // when the request was built.
        EXPECT_FALSE(history->NowSystemData().KillCountData.contains(6));
        history->ApiRequest(false, nullptr);
        EXPECT_FALSE(connector->TakeSync()) << "no second sync while one is in flight";

        if (outcome == Outcome::Success) first->OnSucceeded(nullptr);
        // The code 100500 counts as an answer from the server, -1 as none. That decides whether
        // the sent request is kept for a repeat or its records may go into a new one.
        if (outcome == Outcome::ServerCode) first->OnFailed(100500);
        if (outcome == Outcome::Unknown) first->OnFailed(-1);
        EXPECT_FALSE(history->IsConnecting());
        EXPECT_EQ(history->HasKeptSync(), outcome == Outcome::Unknown);
        if (outcome == Outcome::Unknown) {
            // While a sync is kept, new kills still go to the second buffer although nothing is in
            // flight. In the first buffer they would no longer match the kept texts, and a success
            // would clear a kill that had not been sent.
            history->KillCount(Monster(11).get());
            EXPECT_EQ(Floor(history->NextSystemData(), 6).EnemyCount, 2) << "newer records wait beside the kept sync";
            history->ApiRequest(false, nullptr);
            auto again = connector->TakeSync();
            ASSERT_TRUE(again);
            EXPECT_EQ(again->Nonce, first->Nonce);
            for (const char* key : {"Data", "Check", "Mission"})
                EXPECT_EQ(Field(*again, key), Field(*first, key)) << key;
            again->OnSucceeded(nullptr);
        } else {
            // Here the buffers are already merged, so this kill joins the earlier one in the
            // current buffer: 1 + 1 = 2, the same total as on the other path.
            history->KillCount(Monster(11).get());
        }
        EXPECT_EQ(Floor(history->NowSystemData(), 6).EnemyCount, 2);
        EXPECT_EQ(Floor(history->NowSystemData(), 4).EnemyCount, outcome == Outcome::ServerCode ? 1 : 0)
            << "a refused sync keeps what was sent";
        EXPECT_TRUE(history->NextSystemData().KillCountData.empty());

        history->ApiRequest(false, nullptr);
        auto next = connector->TakeSync();
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->Nonce.empty()) << "a new sync gets the connector's nonce";
        const std::string check = Field(*next, "Check");
        EXPECT_NE(check.find(R"({"Floor":6,"EnemyCount":2,)"), std::string::npos) << check;
        next->OnSucceeded(nullptr);
        // The next round's first kill has to fall on floor 4 again.
        dungeon->floor = 4;
    }
}

// Going home waits until the sync in flight has ended and a kept one has been sent again.
TEST_F(ActionHistory, WhatIsPendingIsSentBeforeTheCallerGoesOn) {
    int went = 0;
    history->SendPendingThen([&] { ++went; });
    EXPECT_EQ(went, 1) << "nothing pending: at once";

    history->KillCount(Monster(11).get());
    history->ApiRequest(false, nullptr);
    auto first = connector->TakeSync();
    // The sync is still in flight, so the action is stored. The failure with -2 keeps the sync and
    // does not release the action: the repeat goes out in the next frame, and the action runs in
    // the frame after the repeat has succeeded.
    history->SendPendingThen([&] { ++went; });
    first->OnFailed(-2);
    EXPECT_EQ(went, 1);
    engine.Step(0.1);
    auto again = connector->TakeSync();
    ASSERT_TRUE(again) << "the kept sync goes again first";
    EXPECT_EQ(went, 1);
    again->OnSucceeded(nullptr);
    EXPECT_EQ(went, 1) << "never from the sync's own action";
    engine.Step(0.1);
    EXPECT_EQ(went, 2);

    history->KillCount(Monster(11).get());
    history->ApiRequest(false, nullptr);
    connector->TakeSync()->OnFailed(-1);
    history->SendPendingThen([&] { ++went; });
    // With a sync already kept, SendPendingThen queues the repeat at once, so it can be taken here
    // without a frame in between. After this second failure the caller goes on and the sync stays
    // kept.
    connector->TakeSync()->OnFailed(-1);
    engine.Step(0.1);
    EXPECT_EQ(went, 3) << "a failed repeat does not hold the caller for ever";
    EXPECT_TRUE(history->HasKeptSync());
}

TEST_F(ActionHistory, AnEquipmentChangeAloneIsSentOnce) {
    EXPECT_FALSE(history->CanApiRequest());
    // The arguments are null because the bare fact of a change is enough. No kill is recorded, so
    // this change alone makes a sync worthwhile.
    bus->Equipped(nullptr, nullptr, nullptr);
    EXPECT_TRUE(history->CanApiRequest());
    history->ApiRequest(false, nullptr);
    auto sync = connector->TakeSync();
    ASSERT_TRUE(sync);
    sync->OnSucceeded(nullptr);
    EXPECT_FALSE(history->CanApiRequest());

    bus->Equipped(nullptr, nullptr, nullptr);
    history->ApiRequest(false, nullptr);
    // The change may be forgotten after a success, not on sending; otherwise it would be lost
    // here.
    connector->TakeSync()->OnFailed(-2);
    EXPECT_TRUE(history->CanApiRequest()) << "a failed sync keeps the change to send";
}

TEST_F(ActionHistory, BonusesItemsAndOfflineKillsAreCountedOnTheFloor) {
    // The first event carries a bonus of 25 and the second none, so one bonus and 25 coins are
    // counted. The base amount of 100 enters neither figure.
    bus->ResourcesGained(nullptr, ResourceType::Coin, 100, 25, std::nullopt, true);
    bus->ResourcesGained(nullptr, ResourceType::Coin, 100, 0, std::nullopt, false);
    // The floor's multikill counter takes the 7, not the 50.
    bus->MultikillBonusGranted(nullptr, 7, 50);
    BackgroundRewardData offline;
    offline.KillEnemyCount = 33;
    bus->BackgroundRewardCalculated(&offline);
    history->AddAdRewardEnemyCount();
    const ActionHistorySystem::FloorCountData floor = Floor(history->NowSystemData(), 4);
    EXPECT_EQ(floor.EffectBonusCount, 1);
    EXPECT_EQ(floor.EffectCoinBonusCount, 25);
    EXPECT_EQ(floor.MultiKillCount, 7);
    EXPECT_EQ(floor.BackgroundEnemyCount, 33);
    EXPECT_EQ(floor.AdRewardEnemyCount, ActionHistorySystem::DEFAULT_AD_REWARD_KILL_COUNT);

    bus->ItemsUsed(nullptr, 2, 1);
    EXPECT_TRUE(history->NowSystemData().DungeonHistoryData.Lost.Item.empty()) << "only the medicine is recorded";
    // Two uses of item 1 become one entry with amount 2, in the loss record as well as in the
    // mission record.
    bus->ItemsUsed(nullptr, 1, 1);
    bus->ItemsUsed(nullptr, 1, 1);
    const auto& lost = history->NowSystemData().DungeonHistoryData.Lost.Item;
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].Amount, 2);
    const auto& used = history->NowSystemData().MissionHistoryData.UseItemData;
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].Count, 2);
}

TEST_F(ActionHistory, OpenedRewardsAreNumberedPerBuffer) {
    auto weapon = [] { return std::make_shared<UserWeapon::Data>(1001, 1, 1); };
    auto armor = [] { return std::make_shared<UserArmor::Data>(); };
    // Weapons and armour are mixed so that the shared numbering shows; the last reward has no
    // piece.
    std::vector<VisualBossRewardData> rewards{Reward(weapon()), Reward(armor()), Reward(weapon()), Reward(weapon()),
                                              Reward(nullptr)};
    for (auto& r : rewards) bus->DropEquipmentOpened(&r);
    auto& now = history->NowSystemData();
    const auto& weapons = now.ActionHistoryData.DropData.Weapons;
    const auto& armors = now.ActionHistoryData.DropData.Armors;
    ASSERT_EQ(weapons.size(), 3u);
    ASSERT_EQ(armors.size(), 1u);
    // One sequence runs through both lists in opening order: weapon 1, armour 2, weapons 3 and 4.
    // Separate counters per list would lose the order between them.
    EXPECT_EQ(weapons[0].ActionCount, 1);
    EXPECT_EQ(armors[0].ActionCount, 2);
    EXPECT_EQ(weapons[1].ActionCount, 3);
    EXPECT_EQ(weapons[2].ActionCount, 4);
    EXPECT_EQ(weapons[0].EnemyGroupId, 7);
    EXPECT_EQ(weapons[0].EnemyType, EnemyType::Boss);
    // This compares pointers: the record refers to the reward's own piece, not to a copy.
    EXPECT_EQ(weapons[0].UserWeaponData, rewards[0].UserEquipment);
    // The same openings also enter the dungeon and mission records, so the three have to stay in
    // step.
    EXPECT_EQ(now.DungeonHistoryData.Drop.Weapon.size(), 3u);
    EXPECT_EQ(now.MissionHistoryData.DropData.Armors.size(), 1u);
    EXPECT_EQ(now.ActionCount, 5);
    EXPECT_TRUE(history->CanApiRequest());

    // The buffer being filled during a sync counts from its own start.
    history->ApiRequest(false, nullptr);
    auto more = Reward(weapon());
    bus->DropEquipmentOpened(&more);
    EXPECT_EQ(history->NextSystemData().ActionHistoryData.DropData.Weapons.at(0).ActionCount, 1);
}

TEST_F(ActionHistory, ASyncGoesAheadOfEveryOtherRequestButTheTwoExempt) {
    auto other = [](const char* path) {
        auto d = std::make_shared<Api::ConnectData>();
        d->Url = App::ConfigApi::CreateUrl(path);
        return d;
    };
    connector->Request(other("Gacha/Draw"));
    EXPECT_EQ(connector->queue.size(), 1u) << "nothing to send";

    history->KillCount(Monster(11).get());
    // A kill is pending now, but this path is exempt and the queue grows by one, from 1 to 2. The
    // next request makes it grow by two: the sync, then BackHome.
    connector->Request(other("Dungeon/AdRewardLot"));
    EXPECT_EQ(connector->queue.size(), 2u);
    connector->Request(other("Dungeon/BackHome"));
    // The sync passes through Request as well and is announced like the others. Four entries show
    // that its own announcement started no further sync.
    ASSERT_EQ(connector->queue.size(), 4u);
    EXPECT_EQ(connector->queue[2]->Url, App::ConfigApi::CreateUrl("Dungeon/Sync"));
    EXPECT_EQ(connector->queue[3]->Url, App::ConfigApi::CreateUrl("Dungeon/BackHome"));
    EXPECT_TRUE(connector->queue[2]->IsShowConnecting) << "before another request the sync shows itself";
    EXPECT_TRUE(connector->queue[2]->IsRetrySelect);
}

TEST_F(ActionHistory, TheServerClockStartsASyncEveryFiveMinutes) {
    engine.Step(kFrame);
    history->KillCount(Monster(11).get());
    clock->now += 299;
    engine.Step(kFrame);
    EXPECT_TRUE(connector->queue.empty());
    // At 299 seconds the queue was still empty; at 300 the sync goes out. The start time moves to
    // the present, so the next period is measured from this sync.
    clock->now += 1;
    engine.Step(kFrame);
    ASSERT_EQ(connector->queue.size(), 1u);
    EXPECT_FALSE(connector->queue[0]->IsShowConnecting) << "a periodic sync is silent";
    EXPECT_EQ(history->StartTimestamp(), clock->now);
    connector->TakeSync()->OnSucceeded(nullptr);

    // With nothing to send it waits, frame after frame, and sends once something is recorded.
    clock->now += 400;
    // The 400 seconds exceed the period, but frames with nothing to send do not restart the wait:
    // the kill below goes out in the very next frame, not 300 seconds later.
    engine.StepFrames(3, kFrame);
    EXPECT_TRUE(connector->queue.empty());
    history->KillCount(Monster(11).get());
    engine.Step(kFrame);
    EXPECT_EQ(connector->queue.size(), 1u);
    connector->TakeSync()->OnSucceeded(nullptr);

    // A clock that went back sends nothing.
    history->KillCount(Monster(11).get());
    // The elapsed time is now -1000 seconds. A kill is pending, so the clock is what keeps the
    // queue empty.
    clock->now -= 1000;
    engine.StepFrames(3, kFrame);
    EXPECT_TRUE(connector->queue.empty());
}

TEST_F(ActionHistory, TheLoginFlagShowsTheSyncAndSendsTheLoginAfterIt) {
    // Set before the request, since the request reads it: the flag is what makes this sync
    // visible.
    login->canLogin = true;
    history->KillCount(Monster(11).get());
    history->ApiRequest(false, nullptr);
    ASSERT_EQ(connector->queue.size(), 1u);
    EXPECT_TRUE(connector->queue[0]->IsShowConnecting);
    EXPECT_TRUE(connector->queue[0]->IsShowErrorMessage);
    // The sync has not been answered yet, so the login is requested without waiting for its
    // success.
    EXPECT_EQ(login->requests, 1);
}

// A success action handed to a sync already in flight runs when that sync succeeds (dropping
// it would lose, for example, the offline reward of a resumed app); a failure calls none.
TEST_F(ActionHistory, ASuccessActionGivenDuringASyncRunsWithIt) {
    std::vector<std::string> calls;
    for (bool success : {true, false}) {
        calls.clear();
        history->KillCount(Monster(11).get());
        history->ApiRequest(false, [&] { calls.push_back("own"); });
        auto sync = connector->TakeSync();
        // The second request sends nothing of its own, but its action is kept beside the first
        // one. On success both run in the order they were given.
        history->KillCount(Monster(11).get());
        history->ApiRequest(true, [&] { calls.push_back("handed over"); });
        EXPECT_TRUE(calls.empty());
        if (success)
            sync->OnSucceeded(nullptr);
        else
            sync->OnFailed(-1);
        const std::vector<std::string> expected =
            success ? std::vector<std::string>{"own", "handed over"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected);
        // Drops the second kill and, after the failure, the kept sync, so that a round does not
        // inherit records from the one before.
        history->Clear();
    }
}

TEST_F(ActionHistory, ABackToTitleErrorKeepsOrDropsTheUnfinishedRun) {
    history->KillCount(Monster(11).get());
    apiBus->ConnectBackTitleError(106000, "m", "t");
    EXPECT_EQ(store->saves, 1);
    EXPECT_EQ(store->deletes, 0);
    EXPECT_TRUE(history->CanApiRequest());
    // 107007 and 107010 lie within the same thousand as the deleting codes below, yet they save
    // the run; 108000 lies just past it. A plain range test would treat the first two wrongly.
    for (int32_t code : {107007, 107010, 108000}) apiBus->ConnectBackTitleError(code, "", "");
    EXPECT_EQ(store->saves, 4);

    engine.Pause(true);
    EXPECT_EQ(store->saves, 5) << "going to the background saves the run";
    engine.Pause(false);
    EXPECT_EQ(store->saves, 5) << "coming back does not";

    // These codes, up to 107999, delete the saved run and leave nothing to send.
    for (int32_t code : {107005, 107100, 107999}) {
        apiBus->ConnectBackTitleError(code, "", "");
        EXPECT_FALSE(history->CanApiRequest());
    }
    EXPECT_EQ(store->deletes, 3);
    EXPECT_TRUE(history->IsDungeonSyncError());
    // A save on pausing would bring back the run that was just deleted, so the error state blocks
    // it and the count stays at 5.
    engine.Pause(true);
    EXPECT_EQ(store->saves, 5) << "after a sync error the file is no longer written";
}

TEST_F(ActionHistory, PausingWithoutAPlayerSavesNothing) {
    // The fixture still holds the player, but the game state no longer does, and that is enough to
    // stop the save.
    state->Player = nullptr;
    engine.Pause(true);
    EXPECT_EQ(store->saves, 0);
}

TEST_F(ActionHistory, TheSyncTextsCarryTheRunsState) {
    history->KillCount(Monster(11).get());
    history->KillCount(Monster(12, true).get());
    bus->ItemsUsed(nullptr, 1, 2);
    history->ApiRequest(false, nullptr);
    auto sync = connector->TakeSync();
    ASSERT_TRUE(sync);
    // Fatal, because the next lines index three entries. Their order is checked as well as their
    // names.
    ASSERT_EQ(sync->Parameters->size(), 3u);
    EXPECT_EQ(sync->Parameters->Items()[0].first, "Data");
    EXPECT_EQ(sync->Parameters->Items()[1].first, "Check");
    EXPECT_EQ(sync->Parameters->Items()[2].first, "Mission");
    const std::string data = Field(*sync, "Data");
    // Searching for fragments leaves the other fields free to change, but within a fragment the
    // order and spelling of the fields are fixed.
    EXPECT_NE(data.find(R"("Lost":{"Item":[{"ItemId":1,"Amount":2}]})"), std::string::npos) << data;
    EXPECT_NE(data.find(R"("Floor":4)"), std::string::npos) << data;
    EXPECT_NE(data.find(R"("Coin":1500)"), std::string::npos) << data;
    const std::string mission = Field(*sync, "Mission");
    // The fragment spans both lists up to their closing brackets, so a further entry in either one
    // fails.
    EXPECT_NE(mission.find(R"("NormalEnemies":[{"EnemyId":11,"Count":1}],"RareEnemies":[{"EnemyId":12,"Count":1}])"),
              std::string::npos)
        << mission;
    EXPECT_NE(mission.find(R"("OtherData":{"Floor":4,"Coin":1500)"), std::string::npos) << mission;
}

// The two buffers go to the unfinished-run file and come back: the counters survive in the
// records, and the second buffer is folded into the first.
TEST_F(ActionHistory, TheSavedBuffersComeBackFolded) {
    history->KillCount(Monster(11).get());
    // This sync is left unanswered on purpose: while it is in flight, the floor 5 kills go to the
    // second buffer, so both have something to save.
    history->ApiRequest(false, nullptr);
    dungeon->floor = 5;
    history->KillCount(Monster(11).get());
    history->KillCount(Monster(12, true).get());
    DungeonInterruptData file;
    file.ActionHistorySystemDataList = history->GetSystemDataList();
    const std::string text = file.ToJson();
    EXPECT_NE(text.find(R"("ActionCount":1})"), std::string::npos) << text;
    // Defeats per enemy belong to the mission record, so after a resume those counts are not
    // restored while the floor counters are.
    EXPECT_EQ(text.find("DefeatData"), std::string::npos) << "the mission record is not kept";

    // The resumed system works with a fresh state and a component of its own, so the counts
    // checked below come from the saved text.
    Binder::SetGameState(std::make_shared<GameState>());
    auto* resumed = engine::GameObject::Create("ActionHistorySystem")->AddComponent<ActionHistorySystem>();
    const auto back = DungeonInterruptData::FromJson(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->ActionHistorySystemDataList.size(), 2u);
    // Floor 4 comes from the first saved buffer and floor 5 from the second. After the fold both
    // are in the current buffer, and the other is empty for kills made during the next sync.
    resumed->SetSystemDataList(back->ActionHistorySystemDataList);
    EXPECT_EQ(Floor(resumed->NowSystemData(), 4).EnemyCount, 1);
    EXPECT_EQ(Floor(resumed->NowSystemData(), 5).EnemyCount, 1);
    EXPECT_EQ(Floor(resumed->NowSystemData(), 5).RareEnemyCount, 1);
    EXPECT_TRUE(resumed->NextSystemData().KillCountData.empty());
    // In the file the floor counters travel as a list inside the records. Loading moves them back
    // into the maps and empties the list, so that they are held in one place.
    EXPECT_TRUE(resumed->NowSystemData().ActionHistoryData.KillCountData.FloorCountDatas.empty())
        << "the counters live in the maps again";
    EXPECT_TRUE(resumed->CanApiRequest());

    LogCapture log;
    // The list has to hold two buffers. With one, the call logs a message and leaves what was
    // loaded before.
    resumed->SetSystemDataList({back->ActionHistorySystemDataList[0]});
    EXPECT_TRUE(log.Contains("set aside"));
    EXPECT_EQ(Floor(resumed->NowSystemData(), 4).EnemyCount, 1) << "a bad list changes nothing";
}

} // namespace

/*
 * Checks a dungeon run against the sample data: floor arithmetic, the loading of bands, bosses and
 * enemies, the completion of a room, and the queue of rewards. The usual path is to set a floor,
 * call RefreshLoop to load the band of its loop, and then read bosses and enemies from the run.
 * Run, player, room, user tables and event bus belong to one SimWorld and share its state, so
 * tests build their own world. The random source and the menu locator are global and are replaced
 * for a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/master/dungeon/DungeonHierarchy.h"
#include "gamedata/stats/EnemyParameter.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"
#include "simulation/characters/PlayerLoader.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/rewards/VisualBossRewards.h"
#include "support/LogCapture.h"
#include "ui/Binder.h"

using namespace GameLogic;
using sim_test::SimWorld;

namespace {

// Only the id and the loop length are set. The id selects the bands in the sample's master data,
// so the loop length can vary without changing the sample.
std::shared_ptr<DungeonDefs::Data> DungeonWithLoops(int hierarchy) {
    auto row = std::make_shared<DungeonDefs::Data>();
    row->DungeonId = 1;
    row->Hierarchy = hierarchy;
    return row;
}

// The floor serves as a label here: the queue tests read it back to see which rewards were kept
// and in what order.
std::shared_ptr<VisualBossRewardData> Reward(int floor, DungeonDropType type = DungeonDropType::NormalReward) {
    auto data = std::make_shared<VisualBossRewardData>();
    data->EquipmentActionData.Floor = floor;
    data->EquipmentActionData.DropType = type;
    data->UserEquipment = std::make_shared<UserWeaponDefs::Data>();
    return data;
}

} // namespace

// The run's arithmetic in one table: loops of Hierarchy floors, bands that repeat after the
// last, boss floors every third, elite boss floors every thirtieth, 20 kills per floor, layout
// ids of at least three digits and the queue of at most 100 rewards.
TEST(ActiveDungeonArithmetic, FloorsLoopsBandsBossesKillsLayoutsAndTheRewardQueue) {
    SimWorld world; // dungeon 1 of the sample has three bands
    struct FloorCase {
        int hierarchy, floor;
        int loop, band;
        bool boss, elite;
    };
    // Floors count from 1, so the loop is (floor - 1) / hierarchy + 1 and the band (loop - 1) % 3
    // + 1. Floor 30 with loops of 10 is still loop 3, band 3; floor 31 is loop 4, which starts
    // again at band 1. With loops of one floor, floor 5 is loop 5 and band (5 - 1) % 3 + 1 = 2.
    const FloorCase floors[] = {
        {10, 1, 1, 1, false, false},  {10, 2, 1, 1, false, false},  {10, 3, 1, 1, true, false},
        {10, 10, 1, 1, false, false}, {10, 11, 2, 2, false, false}, {10, 21, 3, 3, true, false},
        {10, 30, 3, 3, true, true},   {10, 31, 4, 1, false, false}, {10, 60, 6, 3, true, true},
        {10, 61, 7, 1, false, false}, {1, 5, 5, 2, false, false},   {15, 16, 2, 2, false, false},
        {10, 90, 9, 3, true, true},   {3, 9, 3, 3, true, false},
    };
    for (const FloorCase& c : floors) {
        ActiveDungeon run(DungeonWithLoops(c.hierarchy), nullptr);
        SCOPED_TRACE("hierarchy " + std::to_string(c.hierarchy) + " floor " + std::to_string(c.floor));
        EXPECT_EQ(run.GetLoopCount(c.floor), c.loop);
        // Takes a loop number, not a floor: passing the floor itself would give another band for
        // most rows here.
        EXPECT_EQ(run.GetHierarchyNo(run.GetLoopCount(c.floor)), c.band);
        // Boss and elite floors depend on the floor number alone, not on the loop length, so they
        // need no run.
        EXPECT_EQ(ActiveDungeon::IsBossFloor(c.floor), c.boss);
        EXPECT_EQ(ActiveDungeon::IsEliteBossFloor(c.floor), c.elite);
        EXPECT_TRUE(!c.elite || c.boss);
        EXPECT_EQ(world.player->getRequiredMinionKillsForFloorCompletion(c.floor), 20);
    }

    struct KillCase {
        int kills, remaining;
    };
    // The remainder is 20 minus the kills and stops at zero: 25 kills leave 0, not -5.
    for (const KillCase& k : {KillCase{0, 20}, KillCase{19, 1}, KillCase{20, 0}, KillCase{25, 0}}) {
        world.player->setMinionsKilledSinceLastRoomCompletion(k.kills);
        EXPECT_EQ(world.player->getRemainingMinionKillsUntilFloorCompletion(1), k.remaining) << k.kills << " kills";
    }

    struct LayoutCase {
        int bgId;
        const char* id;
    };
    // The padding counts digits without the sign, so -7 becomes -007, and a longer number such as
    // 1234 is kept whole.
    for (const LayoutCase& l :
         {LayoutCase{7, "Layout007_1"}, LayoutCase{0, "Layout000_1"}, LayoutCase{42, "Layout042_1"},
          LayoutCase{101, "Layout101_1"}, LayoutCase{1234, "Layout1234_1"}, LayoutCase{-7, "Layout-007_1"}})
        EXPECT_EQ(ActiveDungeon::LayoutIdOf(l.bgId), l.id);

    // When the queue is over its limit the oldest rewards go first. With 100 held and 3 added the
    // floors run from 1 to 103; the last 100 are 4 to 103, so the oldest left is 4. With 105 held
    // and 1 added, 7 to 106 are left.
    struct QueueCase {
        int held, added, count, oldestFloor;
    };
    // Floors number the rewards 1, 2, ... in the order they were queued.
    for (const QueueCase& q : {QueueCase{0, 1, 1, 1}, QueueCase{99, 1, 100, 1}, QueueCase{100, 1, 100, 2},
                               QueueCase{105, 1, 100, 7}, QueueCase{100, 3, 100, 4}}) {
        VisualBossRewards queue;
        int floor = 1;
        for (int i = 0; i < q.held; ++i) queue.EnqueueReward(Reward(floor++));
        for (int i = 0; i < q.added; ++i) queue.AddReward(Reward(floor++));
        SCOPED_TRACE(std::to_string(q.held) + " held, " + std::to_string(q.added) + " added");
        EXPECT_EQ(queue.Count(), q.count);
        EXPECT_EQ(queue.ToArray().front()->EquipmentActionData.Floor, q.oldestFloor);
        // floor has already moved one past the last reward, so this checks that the newest one was
        // kept.
        EXPECT_EQ(queue.ToArray().back()->EquipmentActionData.Floor, floor - 1);
    }
}

TEST(ActiveDungeonArithmetic, MasterDataWithoutLoopsOrBandsIsRefusedWithoutDividingByZero) {
    SimWorld world;
    LogCapture log;
    // A loop length of 0 cannot divide the floor. The floor itself then counts as the loop, so
    // floor 7 is loop 7, and the log names the field.
    ActiveDungeon noLoops(DungeonWithLoops(0), nullptr);
    EXPECT_EQ(noLoops.GetLoopCount(7), 7);
    EXPECT_TRUE(log.Contains("Hierarchy"));
    auto unknown = DungeonWithLoops(10);
    // No band belongs to this id. The band number falls back to 1 and the refresh still reports a
    // new loop, but the band, its bosses and the enemy pick come back null or empty, so callers
    // have to check for that.
    unknown->DungeonId = 999;
    ActiveDungeon noBands(unknown, nullptr);
    EXPECT_EQ(noBands.GetHierarchyNo(4), 1);
    EXPECT_TRUE(noBands.RefreshLoop());
    EXPECT_EQ(noBands.DungeonHierarchyData(), nullptr);
    EXPECT_TRUE(noBands.BossGroupDataList().empty());
    EXPECT_EQ(noBands.GetBossGroupData(), nullptr);
    EXPECT_EQ(noBands.GetBossId(), "");
    EXPECT_EQ(noBands.GetRandomEnemyData(), nullptr);
}

// The loop refresh takes the band of the new loop only when the loop changes, and the bosses of
// a band come in the order of their No, starting again with the first in a new loop.
TEST(ActiveDungeonLoops, TheLoopRefreshLoadsTheBandAndRotatesItsBosses) {
    SimWorld world;
    ActiveDungeon& run = *world.dungeon;
    // Floor 11 is the first of loop 2. Setting the floor does not load the band by itself;
    // RefreshLoop does, and returns whether the loop changed.
    run.SetFloor(11);
    ASSERT_TRUE(run.RefreshLoop());
    EXPECT_EQ(run.LoopCount(), 2);
    ASSERT_TRUE(run.DungeonHierarchyData());
    EXPECT_EQ(run.DungeonHierarchyData()->No, 2);
    EXPECT_EQ(run.BgId(), 2);
    EXPECT_EQ(run.LayoutId(), "Layout002_1");
    ASSERT_EQ(run.BossGroupDataList().size(), 2u);
    ASSERT_EQ(run.RandomEnemyGroupDataDic().size(), 2u);
    EXPECT_EQ(run.RandomEnemyGroupDataDic()[0].second, 60);
    EXPECT_EQ(run.RandomEnemyGroupDataDic()[1].second, 40);
    EXPECT_EQ(run.RandomRareEnemyGroupDataList().size(), 2u);

    std::vector<int> bosses;
    // The number of bosses already beaten picks the next one, modulo the size of the list: 0 gives
    // the boss with No 1, 1 the one with No 2, and 2 wraps round to No 1. The ids 2, 1, 2 show
    // that No, not the boss id, sets the order.
    for (int completed = 0; completed < 3; ++completed) {
        run.SetBossCount(completed);
        bosses.push_back(run.GetBossGroupData()->BossId);
    }
    EXPECT_EQ(bosses, (std::vector<int>{2, 1, 2}));
    // The boss count is still 2 from the last pass, so this is the model of boss 2.
    EXPECT_EQ(run.GetBossId(), "Boss/model_boss_goblin_chief");

    run.SetFloor(20); // the same loop: nothing changes, the boss count stays
    EXPECT_FALSE(run.RefreshLoop());
    EXPECT_EQ(run.BossCount(), 2);
    run.SetFloor(21);
    EXPECT_TRUE(run.RefreshLoop());
    // Without this reset the new loop would begin in the middle of its boss list.
    EXPECT_EQ(run.BossCount(), 0);
    EXPECT_EQ(run.BgId(), 3);

    // Dungeon 2's third band lists its bosses with No 2 before No 1.
    auto* dungeons = world.master->GetTable<Dungeon>();
    ActiveDungeon second(dungeons->GetData(2), nullptr);
    second.SetFloor(31);
    second.RefreshLoop();
    ASSERT_EQ(second.BossGroupDataList().size(), 2u);
    // The rows are sorted by No when the band loads; kept in table order, the rotation would start
    // with No 2.
    EXPECT_EQ(second.BossGroupDataList()[0]->No, 1);
    EXPECT_EQ(second.BossGroupDataList()[1]->No, 2);
}

TEST(ActiveDungeonLoops, EnemyPicksFollowTheWeightsAndTheFastestEnemyIsLevelledToTheFloor) {
    SimWorld world;
    ActiveDungeon& run = *world.dungeon;
    run.SetFloor(4);
    run.RefreshLoop();
    // Band 1: group 111 (slime 60, bat 40) at 70, group 112 (goblin 70, archer 30) at 30. The
    // list draw is over 0..100, the row draw over 0..100 of the list.
    auto scripted = std::make_shared<platform::ScriptedRandom>();
    // Each pick takes two numbers, first for the list and then for the row. A draw equal to a
    // weight still falls within that entry: 70 stays in list 1, while 61 is past slime's 60 and
    // gives the bat. 71 and 0 give list 2 and the goblin; 100 and 71 give list 2 and the archer.
    // One draw more or less in a pick would shift all that follow.
    scripted->Ints({70, 61, 71, 0, 100, 71});
    // Installed after RefreshLoop, so the first scripted number belongs to the first pick.
    platform::Random::ScopedGlobal scope(scripted);
    EXPECT_EQ(run.GetRandomEnemyData()->EnemyId, 3); // list 1, past slime's 60
    EXPECT_EQ(run.GetRandomEnemyData()->EnemyId, 2); // list 2 (71 > 70), goblin
    EXPECT_EQ(run.GetRandomEnemyData()->EnemyId, 4); // list 2, past goblin's 70

    auto fastest = run.GetAttackSpeedFastestEnemyParameter();
    ASSERT_TRUE(fastest);
    // The fastest enemy is looked for in the whole band, not among the enemies just picked, and
    // its level is the current floor.
    EXPECT_EQ(fastest->GetId(), 3); // the bat: 1.2 attacks per second
    EXPECT_EQ(fastest->GetLevel(), 4);
}

// The floor is complete on the hero's death, on a boss floor when the summoned boss and every
// other boss are dead, and elsewhere after 20 kills; never once triggered or outside ACTION.
TEST(ActiveDungeonCompletion, TheConditionOfEachKindOfFloor) {
    struct Case {
        const char* name;
        int floor;
        int kills;
        bool heroDead, bossSummoned, bossAlive, triggered;
        GameplayState state;
        bool expected;
    };
    const GameplayState A = GameplayState::ACTION;
    // State and trigger come before everything else: with the hero dead and 20 kills, a completion
    // already triggered still gives false. On a boss floor a dead boss is not enough, it must also
    // have been summoned, and kills do not count. The hero's death completes a boss floor even
    // while the boss lives.
    const Case cases[] = {
        {"19 kills", 1, 19, false, false, false, false, A, false},
        {"20th kill", 1, 20, false, false, false, false, A, true},
        {"kills on a boss floor", 3, 20, false, false, false, false, A, false},
        {"boss summoned, alive", 3, 20, false, true, true, false, A, false},
        {"boss summoned and dead", 3, 20, false, true, false, false, A, true},
        {"boss dead, never summoned", 3, 0, false, false, false, false, A, false},
        {"hero dead", 2, 0, true, false, false, false, A, true},
        {"hero dead on a boss floor", 6, 0, true, false, true, false, A, true},
        {"already triggered", 1, 20, true, false, false, true, A, false},
        {"boss fight state", 1, 20, false, false, false, false, GameplayState::BOSS_FIGHT, false},
        {"elite floor, boss dead", 30, 0, false, true, false, false, A, true},
    };
    for (const Case& c : cases) {
        // A new world for each case, since kills, deaths and the room's flags would carry over to
        // the next one.
        SimWorld world;
        auto hero = world.Spawn({0, 0, 0}, true);
        hero->SetIsDead(c.heroDead);
        // Present on ordinary floors too, where the kill count decides without regard to it.
        auto boss = world.Spawn({3, 0, 0});
        boss->SetIsBoss(true);
        boss->SetIsDead(!c.bossAlive);
        world.dungeon->SetFloor(c.floor);
        world.dungeon->SetCurrentGameplayState(c.state);
        world.player->setMinionsKilledSinceLastRoomCompletion(c.kills);
        world.room->SetMainBossSummoned(c.bossSummoned);
        world.room->SetCompletionTriggered(c.triggered);
        EXPECT_EQ(world.dungeon->RoomCompletionConditionSatisfied(), c.expected) << c.name;
        // Summoning by hand asks for a boss floor and at least 20 kills, nothing else. The case
        // with the boss already summoned and alive still answers yes, so a caller that must not
        // summon twice has to look at the room's flag itself.
        EXPECT_EQ(world.player->canManuallySummonFloorBoss(*world.dungeon),
                  ActiveDungeon::IsBossFloor(c.floor) && c.kills >= 20)
            << c.name;
    }
}

TEST(ActiveDungeonCompletion, WithoutARoomNothingCompletes) {
    SimWorld world;
    // State and kills are those that would complete an ordinary floor, so the missing room is what
    // decides.
    world.dungeon->SetActiveRoom(nullptr);
    world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    world.player->setMinionsKilledSinceLastRoomCompletion(20);
    EXPECT_FALSE(world.dungeon->RoomCompletionConditionSatisfied());
}

TEST(PlayerFloors, FloorsComeFromTheUserRowsOfTheRunsDungeonAndTheHerosUnit) {
    SimWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    EXPECT_EQ(world.player->getLastFloor(), 1); // no row yet
    EXPECT_FALSE(world.player->isPossibleSuperFrenzy());
    auto row = std::make_shared<UserDungeonDefs::Data>();
    // Both ids have to match, the run's dungeon and the hero's unit; otherwise the floors would
    // stay at the values for a player without a row.
    row->DungeonId = 1;
    row->UnitId = 1;
    row->LastFloor = 20;
    row->MaxFloor = 44;
    world.user->UserDungeons->AddData(row);
    EXPECT_EQ(world.player->getLastFloor(), 20);
    EXPECT_EQ(world.player->getMaxFloor(), 44);
    EXPECT_TRUE(world.player->isPossibleSuperFrenzy());
    // The floors are unchanged, so the interrupt flag alone turns the answer to false.
    world.player->SetIsInterruptData(true);
    EXPECT_FALSE(world.player->isPossibleSuperFrenzy());

    LogCapture log;
    // The setter does not create the row. The same call is kept once a row has been added, so the
    // row has to exist before the floor is set.
    world.player->setChallengeFloor(8); // no challenge row: said, not kept
    EXPECT_TRUE(log.Contains("challenge row"));
    auto challenge = std::make_shared<UserChallengeDungeonDefs::Data>();
    world.user->UserChallengeDungeons->AddData(challenge);
    world.player->setChallengeFloor(8);
    EXPECT_EQ(world.player->getChallengeFloor(), 8);
    EXPECT_TRUE(PlayerLoader::LoadExistingOrCreateNew());
    // Two calls give two different players: none is kept and handed out again, so a caller that
    // needs the same one must hold on to it.
    EXPECT_NE(PlayerLoader::LoadExistingOrCreateNew(), PlayerLoader::LoadExistingOrCreateNew());
}

TEST(ActiveDungeonMood, TheNormalMoodIsReadAndAMissingOneKeepsTheDefaults) {
    SimWorld world;
    EXPECT_EQ(world.dungeon->Mood().Id, "MoodNormal");
    EXPECT_FLOAT_EQ(world.dungeon->Mood().HorizontalFogEndTerm, 28.0f);
    LogCapture log;
    // A mood that cannot be found does not throw; the caller gets a mood with the default fog
    // colour.
    DungeonMood missing = DungeonMood::Load("DungeonMoods/NoSuchMood");
    EXPECT_EQ(missing.Id, "");
    EXPECT_EQ(missing.FogColor, (engine::Color{0.5f, 0.669f, 1.0f, 1.0f}));
    DungeonMood copy;
    copy.copyFrom(world.dungeon->Mood());
    EXPECT_EQ(copy.Id, "MoodNormal");
}

// Taking a reward numbers the piece with the next serial of its family, dates it, adds it to
// the player's table and tells of it; what cannot be numbered stays queued.
TEST(VisualBossRewardQueue, TakingRewards) {
    SimWorld world;
    // The three handlers write into one list, so the checks cover the order of events across the
    // kinds, not just their number.
    std::vector<std::string> events;
    world.bus->SubscribeEquipmentGained(
        Events::EquipmentGained::Keyed(&events, "gained", [&](IUserEquipment*) { events.push_back("gained"); }));
    world.bus->SubscribeDropEquipmentOpened(Events::DropEquipmentOpened::Keyed(
        &events, "opened", [&](VisualBossRewardData*) { events.push_back("opened"); }));
    world.bus->SubscribeDropEquipmentStocked(Events::DropEquipmentStocked::Keyed(
        &events, "stocked",
        [&](VisualBossRewardData*, bool now) { events.push_back(now ? "stocked now" : "stocked"); }));
    VisualBossRewards& queue = world.dungeon->VisualBossReward();
    EXPECT_EQ(queue.DequeueReward(), nullptr);
    EXPECT_TRUE(events.empty());

    auto weapon = Reward(3);
    auto armor = std::make_shared<VisualBossRewardData>();
    armor->EquipmentActionData.DropType = DungeonDropType::BackgroundReward;
    armor->UserEquipment = std::make_shared<UserArmorDefs::Data>();
    queue.AddReward(weapon);
    queue.AddReward(armor);
    // The flag tells the two kinds of drop apart: false for the normal reward, true for the
    // background reward.
    EXPECT_EQ(events, (std::vector<std::string>{"stocked", "stocked now"}));
    events.clear();

    {
        LogCapture log;
        // Null has two meanings, an empty queue or a piece that could not be numbered. The count
        // tells them apart: here both rewards are still there, and a later call can take them.
        EXPECT_EQ(queue.DequeueReward(), nullptr); // the user has no serial counter yet
        EXPECT_EQ(queue.Count(), 2);
        EXPECT_TRUE(log.Contains("stays queued"));
    }
    auto counter = std::make_shared<UserEquipmentDropCountDefs::Data>();
    // The counters hold the last serial given out, one for each family: the weapon gets 41 + 1 =
    // 42 and the armour 7 + 1 = 8.
    counter->Weapon = 41;
    counter->Armor = 7;
    world.user->UserEquipmentDropCounts->AddData(counter);

    auto taken = queue.DequeueReward();
    // First in, first out, and the very object that was queued: the user's table holds the same
    // pointer, so a change through one is seen through the other.
    ASSERT_EQ(taken, weapon->UserEquipment);
    EXPECT_EQ(taken->GetDropCount(), 42);
    EXPECT_EQ(world.user->UserWeapons->GetList().back(), weapon->UserEquipment);
    // The cast is valid because the first reward queued was a weapon; a static cast would not
    // notice armour here.
    EXPECT_FALSE(std::static_pointer_cast<UserWeaponDefs::Data>(taken)->CreatedAt.empty());
    EXPECT_NE(std::static_pointer_cast<UserWeaponDefs::Data>(taken)->GetCreatedAt(), 0);
    EXPECT_EQ(queue.DequeueReward()->GetDropCount(), 8);
    EXPECT_EQ(world.user->UserArmors->GetList().size(), 1u);
    // Each piece is announced as gained before its drop is told as opened, and the second piece
    // starts after both events of the first.
    EXPECT_EQ(events, (std::vector<std::string>{"gained", "opened", "gained", "opened"}));
    EXPECT_EQ(queue.Count(), 0);
}

// The chest opens the reward screen registered in the menu locator on the run's own queue; with
// no screen registered (or after the locator is emptied) it does nothing.
TEST(VisualBossRewardQueue, OpenRewardGoesToTheRegisteredScreen) {
    SimWorld world;
    // Records the address of the queue it is handed, so the test can tell the run's own queue from
    // a copy.
    struct Screen final : AppPlayerView::IReceiveEquipmentMenu {
        std::vector<AppPlayerView::IEquipmentRewards*> opened;
        void Transition(AppPlayerView::IEquipmentRewards& rewards) override { opened.push_back(&rewards); }
    };
    VisualBossRewards& queue = world.dungeon->VisualBossReward();
    queue.OpenReward();
    // Held here as well as in the locator, so the record can still be read after ClearAll.
    auto screen = std::make_shared<Screen>();
    AppPlayerView::Binder::SetReceiveEquipmentMenu(screen);
    queue.OpenReward();
    AppPlayerView::Binder::ClearAll();
    queue.OpenReward();
    // Three calls leave one entry: the call before the screen was registered and the one after the
    // locator was emptied reached nothing.
    ASSERT_EQ(screen->opened.size(), 1u);
    EXPECT_EQ(screen->opened[0], &queue);
}

TEST(VisualBossRewardQueue, ReceivableCountIsWhatTheBagStillTakes) {
    SimWorld world;
    VisualBossRewards& queue = world.dungeon->VisualBossReward();
    for (int i = 0; i < 5; ++i) queue.EnqueueReward(Reward(i));
    auto limits = std::make_shared<UserStorageLimitDefs::Data>();
    world.user->UserStorageLimits->AddData(limits);
    struct Case {
        int bag, held, receivable;
    };
    // The count is the smaller of the rewards queued and the room left, never below zero. With 100
    // places and 97 held, 3 of the 5 fit; an empty bag takes all 5 and no more; 60 held in a bag
    // of 50 gives 0, not -10.
    for (const Case& c : {Case{100, 0, 5}, Case{100, 97, 3}, Case{100, 100, 0}, Case{50, 60, 0}}) {
        // The user's table shares this row, so changing it here is enough and nothing has to be
        // added again.
        limits->Bag = c.bag;
        // A reference to the user's own list, cleared first so that the pieces of the last case do
        // not count in this one.
        auto& weapons = world.user->UserWeapons->GetList();
        weapons.clear();
        for (int i = 0; i < c.held; ++i) {
            auto piece = std::make_shared<UserWeaponDefs::Data>();
            piece->DropCount = i + 1;
            piece->StorageType = StorageType::Bag;
            weapons.push_back(piece);
        }
        EXPECT_EQ(queue.ReceivableCount(), c.receivable) << c.bag << " bag, " << c.held << " held";
    }
}

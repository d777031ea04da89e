#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/context/Binder.h"
#include "app/context/IServerTime.h"
#include "app/storage/EncryptedPreferences.h"
#include "engine/GameObject.h"
#include "gameplay/events/Events.h"
#include "simulation/rewards/BackgroundRewardSystem.h"
#include "simulation/rewards/LotterySystem.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/rewards/VisualBossRewards.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using sim_test::FakeParameter;
using sim_test::SimWorld;

namespace {

class FixedClock final : public App::IServerTime {
public:
    int64_t now = 1'700'000'000;
    void SyncTime(int64_t) override {}
    std::optional<int64_t> ServerTimeNowOrNull() const override { return now; }
    int64_t ClientTime() const override { return now; }
    int64_t GameTime() const override { return now; }
    int64_t ServerDateTime() const override { return 0; }
};

FakeParameter Stats(double dps, double life, double dropCoin = 0) {
    FakeParameter p;
    p.attack = dps;
    p.attackSpeed = 1;
    p.maxLife = life;
    p.dropCoin = dropCoin;
    return p;
}

struct AwayWorld : SimWorld {
    AwayWorld() {
        App::Binder::SetServerTime(clock);
        Binder::SetLotterySystem(lottery);
        hero = Spawn({0, 0, 0}, true);
        // Far stronger than any monster of the dungeon: the once-a-minute cap decides.
        hero.parameter->attack = 1e6;
        hero.parameter->maxLife = 1e6;
        dungeon->SetFloor(2);
        dungeon->RefreshLoop();
        bus->SubscribeBackgroundRewardCalculated(Events::BackgroundRewardCalculated::Bind<&AwayWorld::OnReward>(this));
        bus->SubscribeResourcesGained(Events::ResourcesGained::Bind<&AwayWorld::OnCoins>(this));
    }
    ~AwayWorld() {
        bus->UnsubscribeBackgroundRewardCalculated(
            Events::BackgroundRewardCalculated::Bind<&AwayWorld::OnReward>(this));
        bus->UnsubscribeResourcesGained(Events::ResourcesGained::Bind<&AwayWorld::OnCoins>(this));
        App::Binder::SetServerTime(nullptr);
    }
    void OnReward(BackgroundRewardData* data) { rewards.push_back(*data); }
    void OnCoins(UserWallet*, ResourceType, double amount, int, std::optional<engine::Vector3>, bool) {
        coins.push_back(amount);
    }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    LotterySystem* lottery = engine::GameObject::Create("LotterySystem")->AddComponent<LotterySystem>();
    BackgroundRewardSystem* away =
        engine::GameObject::Create("BackgroundRewardSystem")->AddComponent<BackgroundRewardSystem>();
    Spawned hero;
    std::vector<BackgroundRewardData> rewards;
    std::vector<double> coins;
};

} // namespace

// At most one kill a minute and one piece per ten minutes and per 60 kills; a weaker hero's
// estimate (its damage against the monster's life over the monster's against its own, a tenth
// of that per second) counts when lower; an estimate past the largest int is logged and capped.
TEST(OfflineRewards, TheEstimateIsCappedPerMinuteAndPerTenMinutes) {
    struct Case {
        double heroDps, heroLife, monsterDps, monsterLife;
        int seconds;
        int kills, pieces;
        bool overflow;
    };
    const Case cases[] = {
        {100, 100, 1, 1, 59, 0, 0, false},
        {100, 100, 1, 1, 60, 1, 0, false},
        {100, 100, 1, 1, 600, 10, 0, false},
        {100, 100, 1, 1, 36000, 600, 10, false},
        {9, 100, 1, 100, 3600, 60, 1, false},  // 0.9 a second, still one a minute
        {1, 100, 10, 100, 3600, 36, 0, false}, // 0.01 a second
        {1e300, 1e6, 1e-300, 1, 600, 10, 0, true},
        {1, 1, 0, 1, 600, 10, 0, true},
        {0, 1, 0, 1, 600, 0, 0, false}, // no damage either way: nothing, not a crash
        {100, 100, 1, 1, -5, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heroDps << "/" << c.monsterDps << " for " << c.seconds << " s");
        LogCapture log;
        const BackgroundRewardData data = BackgroundRewardSystem::CalculateReward(
            Stats(c.heroDps, c.heroLife), Stats(c.monsterDps, c.monsterLife, 12.7), c.seconds);
        EXPECT_EQ(data.KillEnemyCount, c.kills);
        EXPECT_DOUBLE_EQ(data.DropCoinAmount, c.kills * 12.0);
        EXPECT_EQ(data.DropEquipmentAmount, c.pieces);
        EXPECT_EQ(data.ElapsedSeconds, c.seconds);
        EXPECT_EQ(log.Contains("kill count overflow"), c.overflow);
    }
}

// Returning pays the stored time once: the coins, the pieces up to the queue's 100 and the
// event; the key is gone afterwards. A time that is not a number stays; a clock that went back
// pays nothing.
TEST(OfflineRewards, TheStoredTimeIsPaidOnceOnReturn) {
    AwayWorld world;
    const std::string key(BackgroundRewardSystem::KEY_OFFLINE_TIME);
    EXPECT_EQ(key, "TORVA_OFFLINE_TIME");
    BackgroundRewardSystem::StoreOfflineTime();
    EXPECT_EQ(Qv::EncryptedPreferences::GetString(key, ""), std::to_string(world.clock->now));

    for (int i = 0; i < 95; ++i)
        world.dungeon->VisualBossReward().EnqueueReward(std::make_shared<VisualBossRewards::RewardData>());
    world.clock->now += 10 * 3600;
    world.away->ReceiveReward();
    ASSERT_EQ(world.rewards.size(), 1u);
    EXPECT_EQ(world.rewards[0].ElapsedSeconds, 36000);
    EXPECT_EQ(world.rewards[0].KillEnemyCount, 600);
    EXPECT_EQ(world.rewards[0].DropEquipmentAmount, 10);
    EXPECT_EQ(world.dungeon->VisualBossReward().Count(), 100); // five more, not ten
    ASSERT_FALSE(world.coins.empty());
    EXPECT_DOUBLE_EQ(world.coins[0], world.rewards[0].DropCoinAmount);
    EXPECT_GT(world.coins[0], 0.0);
    EXPECT_EQ(Qv::EncryptedPreferences::GetString(key, "gone"), "gone");
    world.away->ReceiveReward();
    EXPECT_EQ(world.rewards.size(), 1u);

    Qv::EncryptedPreferences::SetString(key, "yesterday");
    world.away->ReceiveReward();
    EXPECT_EQ(Qv::EncryptedPreferences::GetString(key, ""), "yesterday");
    EXPECT_EQ(world.rewards.size(), 1u);

    Qv::EncryptedPreferences::SetString(key, std::to_string(world.clock->now + 3600));
    world.away->ReceiveReward();
    EXPECT_EQ(Qv::EncryptedPreferences::GetString(key, "gone"), "gone");
    EXPECT_EQ(world.rewards.size(), 1u);
}

// Asked before the run has its hero, the time away stays stored for a later return.
TEST(OfflineRewards, TheStoredTimeWaitsForAHero) {
    AwayWorld world;
    const std::string key(BackgroundRewardSystem::KEY_OFFLINE_TIME);
    BackgroundRewardSystem::StoreOfflineTime();
    const std::string kept = Qv::EncryptedPreferences::GetString(key, "");
    world.hero->Character()->Parameter.reset();
    world.clock->now += 3600;
    {
        LogCapture log;
        world.away->ReceiveReward();
        EXPECT_TRUE(log.Contains("no hero or no monster"));
    }
    EXPECT_EQ(Qv::EncryptedPreferences::GetString(key, ""), kept);
    EXPECT_TRUE(world.rewards.empty());
}

// Pausing keeps the time of leaving, and a second pause overwrites it.
TEST(OfflineRewards, PausingAndQuittingKeepTheTimeOfLeaving) {
    AwayWorld world;
    const std::string key(BackgroundRewardSystem::KEY_OFFLINE_TIME);
    world.engine.Pause(true);
    EXPECT_EQ(Qv::EncryptedPreferences::GetString(key, ""), std::to_string(world.clock->now));
    world.clock->now += 90;
    world.engine.Pause(true);
    const std::string kept = std::to_string(world.clock->now);
    EXPECT_EQ(Qv::EncryptedPreferences::GetString(key, ""), kept);

    // Without a clock nothing is kept (a 0 would pay for every second since 1970), and a kept
    // time waits for a clock rather than being spent on 0 seconds.
    App::Binder::SetServerTime(nullptr);
    world.engine.Pause(true);
    world.away->ReceiveReward();
    EXPECT_EQ(Qv::EncryptedPreferences::GetString(key, ""), kept);
    EXPECT_TRUE(world.rewards.empty());
}

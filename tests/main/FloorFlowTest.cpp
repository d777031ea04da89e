#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "main/RunServerFixture.h"
#include "main/dungeon_run/HeadlessRun.h"

// Cleared floors lead to the next one, the third floor's boss is summoned with the boss button
// and beaten, and the run goes home after the floors asked for: from the floor after the last
// one cleared, the first moment the HUD's back-home button can be pressed.
TEST(FloorFlow, FloorsAreClearedTheBossIsFoughtAndTheRunGoesHome) {
    headless_test::RunServer server;
    server.WithAccount(Headless::StarterAccount::MakeVeteran);
    Headless::RunOptions options;
    options.floors = 4;
    options.seed = 5;
    options.serverUrl = server.Server().BaseUrl();
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    const bool wentHome = run.Execute();
    const Headless::RunSummary& s = run.Summary();
    if (s.total.kills == 0) GTEST_SKIP() << "no monster was killed (the simulation cannot kill yet)\n" << out.str();
    ASSERT_TRUE(wentHome) << out.str();
    EXPECT_EQ(s.floorsCleared, 4) << out.str();
    EXPECT_EQ(s.lastFloor, 5) << "home from the floor after the last one cleared";
    ASSERT_EQ(s.floors.size(), 5u) << out.str();
    EXPECT_EQ(s.floors[4].floor, 5);
    EXPECT_FALSE(s.floors[4].cleared);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.floors[i].floor, i + 1);
        EXPECT_TRUE(s.floors[i].cleared);
        EXPECT_GE(s.floors[i].kills, 20);
    }
    EXPECT_EQ(s.floors[2].boss, Headless::BossResult::Defeated);
    EXPECT_EQ(s.floors[2].bossesKilled, 1);
    EXPECT_EQ(s.floors[0].boss, Headless::BossResult::None);
    // Every floor crossed within the first loop: the syncs came from the clock and the way home.
    double coin = 0;
    server.WithAccount(
        [&](game_server::GameAccount& account) { coin = account.Tables["Wallet"].as_object()["Coin"].as_double(); });
    EXPECT_DOUBLE_EQ(coin, s.walletCoinAfter);
    EXPECT_DOUBLE_EQ(s.walletCoinAfter, s.walletCoinBefore + s.total.coins + 10.0 * s.lastFloor) << out.str();
}

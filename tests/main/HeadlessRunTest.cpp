#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_server/accounts/GameAccount.h"
#include "game_server/GameServer.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/StarterAccount.h"

namespace {

struct Account {
    double coin = 0;
    double unitExp = 0;
    size_t weapons = 0;
    size_t armors = 0;
    int64_t syncedKills = 0;
    bool inRun = true;
};

Account Read(game_server::GameServer& server) {
    Account a;
    server.WithAccount([&](game_server::GameAccount& account) {
        auto number = [](const boost::json::value* v) {
            return !v               ? 0.0
                   : v->is_double() ? v->as_double()
                   : v->is_int64()  ? static_cast<double>(v->as_int64())
                                    : 0.0;
        };
        if (auto* wallet = account.Tables["Wallet"].if_object()) a.coin = number(wallet->if_contains("Coin"));
        const auto* equipment = account.Tables["DungeonEquipment"].if_object();
        const double unitId = equipment ? number(equipment->if_contains("UnitId")) : 0;
        if (auto* units = account.Tables["Units"].if_array())
            for (const auto& u : *units)
                if (u.is_object() && number(u.as_object().if_contains("UnitId")) == unitId)
                    a.unitExp = number(u.as_object().if_contains("Exp"));
        if (auto* w = account.Tables["Weapons"].if_array()) a.weapons = w->size();
        if (auto* r = account.Tables["Armors"].if_array()) a.armors = r->size();
        if (auto* c = account.Tables["ChallengeDungeon"].if_object())
            a.inRun = number(c->if_contains("IsChallenge")) != 0;
        a.syncedKills = account.SyncedKills;
    });
    return a;
}

struct Played {
    bool ok = false;
    Headless::RunSummary summary;
    Account account;
    std::string output;
};

Played Play(int floors, uint64_t seed, bool veteran) {
    Headless::RunOptions options;
    options.floors = floors;
    options.seed = seed;
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    if (veteran) run.PrepareAccount(Headless::StarterAccount::MakeVeteran);
    Played played;
    played.ok = run.Execute();
    played.summary = run.Summary();
    if (game_server::GameServer* server = run.LocalServer()) played.account = Read(*server);
    played.output = out.str();
    return played;
}

std::vector<std::string> GoldenLines(const Played& played) {
    std::vector<std::string> lines;
    for (const auto& floor : played.summary.floors) lines.push_back(Headless::HeadlessRun::FloorLine(floor));
    for (const auto& line : played.summary.DeterministicLines()) lines.push_back(line);
    return lines;
}

const char* kGolden = SOURCE_DIR "/tests/main/golden/five_floors_seed7.txt";

} // namespace

void ExpectTheAccountHoldsTheRun(const Played& played) {
    // The account after going home: the run ended, its coins, experience and drops are there.
    const Headless::RunSummary& s = played.summary;
    EXPECT_FALSE(played.account.inRun);
    EXPECT_DOUBLE_EQ(played.account.coin, s.walletCoinAfter);
    EXPECT_DOUBLE_EQ(played.account.unitExp, s.unitExpAfter);
    EXPECT_EQ(static_cast<int>(played.account.weapons + played.account.armors), s.equipmentAfter);
    EXPECT_EQ(s.equipmentAfter, s.equipmentBefore + s.total.drops);
    // Going home credits ten coins per floor reached on top of what the run earned.
    EXPECT_DOUBLE_EQ(s.walletCoinAfter, s.walletCoinBefore + s.total.coins + 10.0 * s.lastFloor);
    EXPECT_EQ(played.account.syncedKills, s.total.kills);
}

// What the seeded veteran's five floors won before the client's title, home and transition
// system carried them: per floor the kills, rare enemies, boss, experience, drops and deaths.
// The flow's routines wait where the old headless driver did not (the title, the overlays, the
// start ceremonies), so the fights start at another phase of the frame and physics-step clocks
// and their times and the hero's HP move, and so do the coins, whose multikill bonus depends on
// how the kills fall together in time; what the kills win must not.
struct FloorWinnings {
    int floor, kills, rare;
    Headless::BossResult boss;
    double exp;
    int drops, deaths;
};
const std::vector<FloorWinnings> kWinningsBeforeTheTransitions{
    {1, 20, 0, Headless::BossResult::None, 3, 0, 0},      {2, 20, 0, Headless::BossResult::None, 0, 0, 0},
    {3, 21, 0, Headless::BossResult::Defeated, 0, 1, 0}, {4, 20, 0, Headless::BossResult::None, 0, 0, 0},
    {5, 20, 0, Headless::BossResult::None, 0, 0, 0},
};

// Five floors of a veteran with a fixed seed give the lines kept in the golden file, twice over,
// win on each floor what they won before the transition system carried them, and the server's
// account holds what the run reports. The run goes home from the sixth floor: the HUD's
// back-home button can first be pressed there. When the simulation changes what a run does,
// run the test with DUNGEON_RUN_UPDATE_GOLDEN=1 to rewrite the file, and read its diff.
TEST(HeadlessRun, FiveFloorsWithAFixedSeedMatchTheGoldenMasterAndTheAccount) {
    const Played first = Play(5, 7, true);
    ASSERT_TRUE(first.ok) << first.output;
    // A golden file of a run that goes nowhere would pin down nothing worth keeping.
    EXPECT_EQ(first.summary.floorsCleared, 5) << first.output;
    EXPECT_GE(first.summary.total.kills, 5 * 20) << first.output;
    EXPECT_EQ(first.summary.total.deaths, 0) << first.output;
    const Played second = Play(5, 7, true);
    EXPECT_EQ(GoldenLines(first), GoldenLines(second)) << "the same seed gave another run";

    ASSERT_GE(first.summary.floors.size(), kWinningsBeforeTheTransitions.size()) << first.output;
    for (size_t i = 0; i < kWinningsBeforeTheTransitions.size(); ++i) {
        const FloorWinnings& before = kWinningsBeforeTheTransitions[i];
        const Headless::FloorTally& now = first.summary.floors[i];
        SCOPED_TRACE(before.floor);
        EXPECT_EQ(now.floor, before.floor);
        EXPECT_TRUE(now.cleared);
        EXPECT_EQ(now.kills, before.kills);
        EXPECT_EQ(now.rareEnemies, before.rare);
        EXPECT_EQ(now.boss, before.boss);
        EXPECT_DOUBLE_EQ(now.exp, before.exp);
        EXPECT_EQ(now.drops, before.drops);
        EXPECT_EQ(now.deaths, before.deaths);
    }

    const std::vector<std::string> lines = GoldenLines(first);
    if (std::getenv("DUNGEON_RUN_UPDATE_GOLDEN")) {
        std::ofstream file(kGolden, std::ios::trunc);
        for (const auto& line : lines) file << line << "\n";
    }
    std::ifstream file(kGolden);
    std::vector<std::string> golden;
    for (std::string line; std::getline(file, line);) golden.push_back(line);
    EXPECT_EQ(lines, golden) << first.output;
    ExpectTheAccountHoldsTheRun(first);
}

// A new player's first run clears the first floors of the first dungeon and leaves the account
// with exactly what it reports.
TEST(HeadlessRun, ANewPlayersRunClearsTheFirstFloorsAndLeavesTheAccountWithWhatItReports) {
    const Played played = Play(2, 3, false);
    ASSERT_TRUE(played.ok) << played.output;
    EXPECT_EQ(played.summary.floorsCleared, 2) << played.output;
    EXPECT_GE(played.summary.total.kills, 2 * 20) << played.output;
    EXPECT_GT(played.summary.total.coins, 0) << played.output;
    ExpectTheAccountHoldsTheRun(played);
}

// A run whose syncs go wrong reports what happened to them: a sync the server refused is no
// "ok", and a reply that never comes is reported as the time-out it is.
TEST(HeadlessRun, ReportsEachSyncsRealOutcomeAndAReplyTimeout) {
    struct Case {
        const char* name;
        game_server::GameServer::FaultKind fault;
        const char* expectedLine;
        const char* expectedFailure;
    };
    const std::vector<Case> cases{
        {"refused", game_server::GameServer::FaultKind::ErrorCode, "sync 1 failed (code 100500",
         "\"Dungeon/BackHome\" failed"},
        {"never answered", game_server::GameServer::FaultKind::Hold, nullptr,
         "reply timeout: no reply to \"Dungeon/Sync\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Headless::RunOptions options;
        options.floors = 1;
        options.seed = 7;
        std::ostringstream out;
        Headless::HeadlessRun run(options, out);
        run.PrepareAccount(Headless::StarterAccount::MakeVeteran);
        bool armed = false;
        run.AfterEachFloorFrame([&] {
            if (armed) return;
            armed = true;
            run.LocalServer()->AddFault(
                {.kind = c.fault, .path = "Dungeon/Sync", .code = 100500, .chunkBytes = 16, .times = -1});
            // Only the held reply meets this short limit: the requests before it are answered.
            if (c.fault == game_server::GameServer::FaultKind::Hold) run.SetReplyWaitLimit(2.0);
        });
        EXPECT_FALSE(run.Execute());
        const std::string output = out.str();
        EXPECT_EQ(output.find(" ok at "), std::string::npos) << output;
        EXPECT_EQ(run.Summary().syncs, 0) << output;
        if (c.expectedLine) {
            EXPECT_NE(output.find(c.expectedLine), std::string::npos) << output;
        }
        EXPECT_TRUE(run.Summary().failure.starts_with(c.expectedFailure)) << run.Summary().failure << "\n" << output;
    }
}

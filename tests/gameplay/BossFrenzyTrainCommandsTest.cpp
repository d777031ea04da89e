/*
 * Checks the commands that start a boss fight, start super frenzy, and start or end a rare enemy
 * train, all on one prepared dungeon. They finish within the call that runs them, so the tests
 * read the results without stepping the engine. State changes and train events land in one log
 * vector, which shows their order and how many there were. Most tests repeat a command to show
 * that the second run changes nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/context/Binder.h"
#include "gamedata/run/CharacterResources.h"
#include "gameplay/RunCommandFixture.h"
#include "gameplay/commands/run/CmdEndRareEnemyTrain.h"
#include "gameplay/commands/run/CmdStartBossFight.h"
#include "gameplay/commands/run/CmdStartRareEnemyTrain.h"
#include "gameplay/commands/run/CmdStartSuperFrenzy.h"
#include "support/LogCapture.h"
#include "ui/IAdsSystem.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// Plays both the ads system and its dungeon controller by returning itself, so calls made through
// either end up in one list.
class FakeAds final : public AppPlayerView::IAdsSystem, public AppPlayerView::IDungeonAdsController {
public:
    AppPlayerView::IDungeonAdsController* DungeonAdsController() override { return this; }
    void EnableAdsDrop() override { calls.push_back("enable"); }
    void DisableAdsDrop() override { calls.push_back("disable"); }
    std::vector<std::string> calls;
};

class SpecialModeCommands : public RunCommandFixture {
protected:
    SpecialModeCommands() {
        // The members are initialised before this body runs, so the fake and the catalogue already
        // exist when they are handed over.
        App::Binder::SetAdsSystem(ads);
        Binder::SetCharacterResources(resources);
        resources->addResource("Boss/boss_goblin_king", std::make_shared<Character>());
        dungeon->floor = 3;
        dungeon->current = GameplayState::ACTION;
        bus->SubscribeRareEnemyTrainStarted(Events::RareEnemyTrainStarted::Keyed(
            &log, "started", [this](int charges) { log.push_back("train started " + std::to_string(charges)); }));
        bus->SubscribeRareEnemyTrainEnded(Events::RareEnemyTrainEnded::Keyed(
            &log, "ended", [this](int charges) { log.push_back("train ended " + std::to_string(charges)); }));
    }
    // The binder is global, so the fake is taken out before the next test can reach it.
    ~SpecialModeCommands() override { App::Binder::SetAdsSystem(nullptr); }

    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    // A catalogue built without a run (which it logs), filled by hand.
    std::shared_ptr<CharacterResources> resources = [] {
        // The capture lives until the lambda returns, just long enough to swallow what the
        // constructor logs.
        LogCapture quiet;
        return std::make_shared<CharacterResources>();
    }();
};

TEST_F(SpecialModeCommands, TheBossFightSummonsTheBossOnceAndHasEnteredBossStartWhenItReturns) {
    dungeon->bossId = "Boss/boss_goblin_king";
    // A dead, externally controlled hero shows that starting the fight revives him through the
    // runtime data reset.
    hero.dead = true;
    hero.externallyControlled = true;

    auto handle = Processor().execute(std::make_shared<CmdStartBossFight>(), 0);
    EXPECT_FALSE(handle.HasValue()) << "the command ends in its first step";
    EXPECT_EQ(log, (std::vector<std::string>{"state ACTION>BOSS_START"}));
    EXPECT_TRUE(dungeon->room->mainBossSummoned);
    EXPECT_EQ(dungeon->paidRevivesUsed, 0);
    EXPECT_EQ(hero.runtimeDataResets, 1);
    EXPECT_FALSE(hero.dead);

    // A second press in the same frame: the boss is summoned already.
    Processor().execute(std::make_shared<CmdStartBossFight>(), 0);
    // Still one state change and one reset: mainBossSummoned, set by the first run, turns the
    // second away.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(hero.runtimeDataResets, 1);
}

TEST_F(SpecialModeCommands, ABossFightWithoutABossPrototypeOnlyLogs) {
    // An id missing from the catalogue must end the same way as no id at all, with the same
    // message and no change to the dungeon.
    for (const std::string bossId : {"", "Boss/not_in_the_run"}) {
        SCOPED_TRACE(bossId);
        dungeon->bossId = bossId;
        LogCapture capture;
        Processor().execute(std::make_shared<CmdStartBossFight>(), 0);
        EXPECT_TRUE(capture.Contains("Trying to start a boss fight without a boss id"));
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(dungeon->room->mainBossSummoned);
        // The count starts at -1 rather than 0, so a skipped reset can be told apart from the 0
        // that a real start writes.
        EXPECT_EQ(dungeon->paidRevivesUsed, -1) << "untouched";
        EXPECT_EQ(hero.runtimeDataResets, 0);
        EXPECT_EQ(dungeon->current, GameplayState::ACTION);
    }
}

TEST_F(SpecialModeCommands, SuperFrenzyStartsOnceStoppingTheAdBoxTimer) {
    Processor().execute(std::make_shared<CmdStartSuperFrenzy>(1, 42), 0);
    EXPECT_TRUE(dungeon->superFrenzy.Active);
    // The start floor comes from the command's argument; the dungeon itself is on floor 3.
    EXPECT_EQ(dungeon->superFrenzy.StartFloor, 1);
    EXPECT_EQ(dungeon->superFrenzy.TargetFloor, 42);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"disable"}));
    EXPECT_EQ(log, (std::vector<std::string>{"state ACTION>SUPER_FRENZY_START"}));

    // Different floors make an overwrite visible: 5 and 99 must not replace 1 and 42 while the
    // frenzy is active.
    Processor().execute(std::make_shared<CmdStartSuperFrenzy>(5, 99), 0);
    EXPECT_EQ(dungeon->superFrenzy.StartFloor, 1);
    EXPECT_EQ(dungeon->superFrenzy.TargetFloor, 42);
    EXPECT_EQ(ads->calls.size(), 1u);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SpecialModeCommands, ATrainKeepsItsChargesUntilEndedAndReportsItsTotal) {
    CmdStartRareEnemyTrain::ExecuteStatic(dungeon.get(), 3);
    EXPECT_TRUE(dungeon->rareEnemyTrain.Active);
    EXPECT_EQ(dungeon->rareEnemyTrain.ChargesRemaining, 3);
    EXPECT_EQ(dungeon->rareEnemyTrain.ChargesTotal, 3);

    // Two rare enemies spawned; a second item use adds nothing.
    dungeon->rareEnemyTrain.ChargesRemaining = 1;
    // One of three charges is left. A restart would show 3 and a top-up 4, but an active train
    // ignores the new use.
    Processor().execute(std::make_shared<CmdStartRareEnemyTrain>(dungeon.get(), 3), 0);
    EXPECT_EQ(dungeon->rareEnemyTrain.ChargesRemaining, 1);
    EXPECT_EQ(dungeon->rareEnemyTrain.ChargesTotal, 3);

    dungeon->rareEnemyTrain.ChargesRemaining = 0;
    EXPECT_TRUE(dungeon->rareEnemyTrain.IsEnded());
    CmdEndRareEnemyTrain::ExecuteStatic(dungeon.get());
    EXPECT_FALSE(dungeon->rareEnemyTrain.Active);
    // No charges remain, yet this is false again: IsEnded() holds only for a train that is still
    // active, so it does not ask for the end twice.
    EXPECT_FALSE(dungeon->rareEnemyTrain.IsEnded());
    EXPECT_EQ(dungeon->rareEnemyTrain.ChargesTotal, 3) << "the counts stay";
    // Ending an inactive train raises no event, which is why the log below has a single "train
    // ended".
    Processor().execute(std::make_shared<CmdEndRareEnemyTrain>(dungeon.get()), 0);

    // The ended event carries the total of 3, not the 0 charges that remained.
    EXPECT_EQ(log, (std::vector<std::string>{"train started 3", "train ended 3"}));
}

} // namespace

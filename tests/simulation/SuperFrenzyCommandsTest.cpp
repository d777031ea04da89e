/*
 * Runs the start and end commands of a frenzy through the command processor against a sample
 * dungeon, then checks the dungeon state, the ads calls and the gameplay states they leave behind.
 * The fixture swaps in an ads double and a state listener, and both append to lists, so the order
 * of effects can be compared as well as their number. The start must run first, because the end
 * command acts only on an active frenzy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/context/Binder.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/run/CmdEndSuperFrenzy.h"
#include "gameplay/commands/run/CmdStartSuperFrenzy.h"
#include "simulation/SimulationTestSupport.h"
#include "ui/IAdsSystem.h"

using namespace GameLogic;
using sim_test::SimWorld;

namespace {

// Plays both the ads system and its dungeon controller, so calls made through either interface
// land in one ordered list.
class RecordingAds final : public AppPlayerView::IAdsSystem, public AppPlayerView::IDungeonAdsController {
public:
    AppPlayerView::IDungeonAdsController* DungeonAdsController() override { return this; }
    void EnableAdsDrop() override { calls.push_back("enable"); }
    void DisableAdsDrop() override { calls.push_back("disable"); }
    std::vector<std::string> calls;
};

// Dungeon 1 of the sample has 10 floors per loop; each loop has its own band (background 1, 2, 3).
struct FrenzyWorld : SimWorld {
    FrenzyWorld() {
        App::Binder::SetAdsSystem(ads);
        dungeon->SetFloor(1);
        dungeon->RefreshLoop();
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
        // Subscribed after ACTION is set, so the list holds only the changes the commands make.
        bus->SubscribeGameplayStateChanged(Events::GameplayStateChanged::Keyed(
            &states, "state", [this](GameplayState, GameplayState now) { states.push_back(now); }));
    }
    // The binder outlives each world, so the double is taken out before the next test case
    // installs its own.
    ~FrenzyWorld() { App::Binder::SetAdsSystem(nullptr); }
    void Run(std::shared_ptr<ICommand> command) { Binder::CommandProcessor()->execute(std::move(command), 0); }

    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
    std::vector<GameplayState> states;
};

} // namespace

TEST(SuperFrenzyCommands, EndingInTheSameLoopKeepsItsRowsAndEndingInALaterLoopLoadsThatLoop) {
    struct Case {
        int endFloor;
        int bgId;
        bool bandReplaced;
    };
    // With 10 floors per loop, floor 9 is still in loop 1 (background 1), while floor 25 lies in
    // loop 3, floors 21 to 30 (background 3).
    for (const Case& c : {Case{9, 1, false}, Case{25, 3, true}}) {
        SCOPED_TRACE(c.endFloor);
        FrenzyWorld world;
        auto& dungeon = *world.dungeon;
        const auto* firstBand = dungeon.DungeonHierarchyData().get();
        dungeon.SetBossCount(2);

        world.Run(std::make_shared<CmdStartSuperFrenzy>(1, 30));
        EXPECT_TRUE(dungeon.SuperFrenzy().Active);
        // The frenzy system carries the floor; no floor starts on the way.
        dungeon.SetFloor(c.endFloor);
        world.Run(std::make_shared<CmdEndSuperFrenzy>());

        EXPECT_FALSE(dungeon.SuperFrenzy().Active);
        EXPECT_EQ(dungeon.SuperFrenzy().StartFloor, 0);
        EXPECT_EQ(dungeon.SuperFrenzy().TargetFloor, 0);
        EXPECT_EQ(dungeon.BgId(), c.bgId);
        EXPECT_EQ(dungeon.DungeonHierarchyData().get() != firstBand, c.bandReplaced);
        // The boss count of 2 set before the frenzy survives with the old band and is back at 0
        // once a new band is loaded.
        EXPECT_EQ(dungeon.BossCount(), c.bandReplaced ? 0 : 2);
        EXPECT_EQ(world.ads->calls, (std::vector<std::string>{"disable", "enable"}));
        EXPECT_EQ(world.states,
                  (std::vector<GameplayState>{GameplayState::SUPER_FRENZY_START, GameplayState::SUPER_FRENZY_END}));

        // An end without a frenzy does nothing.
        world.Run(std::make_shared<CmdEndSuperFrenzy>());
        EXPECT_EQ(world.ads->calls.size(), 2u);
        EXPECT_EQ(world.states.size(), 2u);
    }
}

/*
 * Checks the dungeon HUD by clicking its widgets and raising game events on the bus, then reading
 * its state machine, HP bars, coin counter and pools. The first test brings up one view context
 * after another, with different build and pool choices. The scenario tests each get a world of
 * their own, spawn a hero and start the floor before anything else. Events are raised by hand, so
 * the model is changed first and the event sent after it. The HUD reacts to state, target, kill
 * and revive events within the call, which is why those checks need no frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon_view/Binder.h"
#include "dungeon_view/IEventBus.h"
#include "dungeon_view/effects/ParticleEffectSystem.h"
#include "dungeon_view/hud/debug/MarketingBuildController.h"
#include "dungeon_view/hud/flights/ResourceGainVisualizer.h"
#include "dungeon_view/hud/menus/FooterMenu.h"
#include "dungeon_view/hud/menus/OthersMenu.h"
#include "dungeon_view/hud/menus/Overlay.h"
#include "dungeon_view/hud/widgets/HpIndicator.h"
#include "dungeon_view/hud/widgets/PlayerResourceContainer.h"
#include "dungeon_view/views/RoomView.h"
#include "gamedata/ResourceType.h"
#include "dungeon_hud/HudWorld.h"

namespace {

using PlayerView::DungeonHudState;
using State = GameLogic::GameplayState;

// The view context's bring-up, by build and pool choice.
TEST(PlayerViewContextBringUp, StepsLocatorAndPoolsFollowTheBuildAndThePoolChoice) {
    struct Case {
        bool production;
        bool pools;
        // Frames the bring-up takes: 12 with pools and 5 without, whatever the build. The
        // difference of 7 equals the number of persistent pools expected below.
        int frames;
    };
    const std::vector<Case> cases = {{true, true, 12}, {false, true, 12}, {true, false, 5}};
    for (const Case& c : cases) {
        // Has to come before the world is built, since the bring-up decides by this flag whether
        // there is a marketing controller.
        PlayerView::PlayerViewContext::SetProductionBuildForTests(c.production);
        hud_test::HudWorld world(c.pools);
        SCOPED_TRACE("production " + std::to_string(c.production) + ", pools " + std::to_string(c.pools));
        EXPECT_EQ(world.bringUpFrames, c.frames);
        ASSERT_NE(world.hud(), nullptr);
        EXPECT_EQ(PlayerView::Binder::DungeonHud(), world.hud());
        EXPECT_NE(PlayerView::Binder::RoomView(), nullptr);
        EXPECT_NE(PlayerView::Binder::ParticleEffectSystem(), nullptr);
        EXPECT_NE(world.context->SkitSystem(), nullptr);
        EXPECT_EQ(world.context->MarketingBuildController() != nullptr, !c.production);
        // The pool pointer is static, so the last case, run after two with pools, also shows that
        // the earlier worlds cleared it.
        EXPECT_EQ(PlayerView::HudPools::HpIndicatorPool != nullptr, c.pools);
        EXPECT_EQ(world.context->PersistentObjectPools().size(), c.pools ? 7u : 0u);
        // Without pools these pointers are null, so the sizes can be read only in the cases that
        // made them.
        if (c.pools) {
            EXPECT_EQ(PlayerView::HudPools::CombatTextPoolIngame->CountAll(), 24);
            EXPECT_EQ(PlayerView::HudPools::ResourceGainImagePool->CountAll(), 64);
        }
        // Nobody listens to flights starting: raising one changes nothing.
        PlayerView::Binder::EventBus()->FlyToHudStarted({10, 10});
        // Called while the world still exists, to show that the cleanup itself takes the HUD out
        // of the locator.
        world.context->cleanup();
        EXPECT_EQ(PlayerView::Binder::DungeonHud(), nullptr);
    }
    // The scenario worlds below do not choose a build, so the flag is left at production whichever
    // case ran last.
    PlayerView::PlayerViewContext::SetProductionBuildForTests(true);
}

class HudScenario : public ::testing::Test {
protected:
    hud_test::HudWorld world;
    // Borrowed from the world and initialised from it, so it must stay declared after it.
    // Current() dereferences it unchecked, hence the null assertion that opens each test.
    PlayerView::DungeonHud* hud = world.hud();
    DungeonHudState Current() const { return hud->Fsm()->Current(); }
};

TEST_F(HudScenario, SwitchButtonsAndTheOverlayMoveBetweenTheHudStates) {
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(Current(), DungeonHudState::HIDE);
    auto hero = world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
    world.StartFloor();
    world.EnterAction();
    EXPECT_EQ(Current(), DungeonHudState::MAIN);

    world.Click(hud->_footerMenu->SwitchButton.Get());
    EXPECT_EQ(Current(), DungeonHudState::TOOLS);
    world.Click(hud->_footerMenu->SwitchButton.Get());
    EXPECT_EQ(Current(), DungeonHudState::MAIN);

    world.Click(hud->_othersMenu->SwitchButton.Get());
    EXPECT_EQ(Current(), DungeonHudState::OTHERS);
    // The tools switch in OTHERS goes back to MAIN, not to TOOLS.
    world.Click(hud->_footerMenu->SwitchButton.Get());
    EXPECT_EQ(Current(), DungeonHudState::MAIN);

    world.Click(hud->_footerMenu->SwitchButton.Get());
    // A tap on the overlay leaves TOOLS just as the switch does.
    world.Click(hud->_overlay.Get());
    EXPECT_EQ(Current(), DungeonHudState::MAIN);

    // Entering TOOLS twice leaves one listener per footer button.
    world.Click(hud->_footerMenu->SwitchButton.Get());
    world.Click(hud->_footerMenu->SwitchButton.Get());
    world.Click(hud->_footerMenu->SwitchButton.Get());
    // This is the fourth entry into TOOLS in this test. If leaving did not remove the listener,
    // the count would be 4.
    EXPECT_EQ(hud->_footerMenu->BagButton->onClick().listenerCount(), 1);

    // A revive during TOOLS returns to MAIN.
    world.bus->CharacterRevived(hero.get());
    EXPECT_EQ(Current(), DungeonHudState::MAIN);
    // Leaving through a revive must unhook the buttons as well, not only leaving through the
    // switch.
    EXPECT_EQ(hud->_footerMenu->BagButton->onClick().listenerCount(), 0);

    world.dungeon->SetCurrentGameplayState(State::ROOM_COMPLETION);
    world.bus->GameplayStateChanged(State::ACTION, State::ROOM_COMPLETION);
    EXPECT_EQ(Current(), DungeonHudState::HIDE);
    // Hidden, no raycaster under the HUD takes touches: the switch does nothing.
    world.Click(hud->_footerMenu->SwitchButton.Get());
    EXPECT_EQ(Current(), DungeonHudState::HIDE);
}

TEST_F(HudScenario, CoinsWithAWorldPointFlyAndCountOnlyAsTheyLand) {
    ASSERT_NE(hud, nullptr);
    world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
    world.StartFloor();
    world.EnterAction();
    PlayerView::AnimatedTextCounter* counter = hud->PlayerResourceContainer->CoinAmount();
    ASSERT_NE(counter, nullptr);
    // Later checks are relative to this value, so the test does not depend on the coins the hero
    // starts with.
    const double before = counter->CurrentValue();
    world.bus->ResourcesGained(nullptr, GameLogic::ResourceType::Coin, 120, 0, engine::Vector3{1, 0, 1}, false);
    EXPECT_TRUE(hud->GameplayResourceGainVisualizer()->HasActiveAnimations());
    // Two frames in, the coins are still in the air, so the counter must not have moved.
    world.Frames(2);
    EXPECT_DOUBLE_EQ(counter->CurrentValue(), before);
    world.Frames(90);
    EXPECT_FALSE(hud->GameplayResourceGainVisualizer()->HasActiveAnimations());
    EXPECT_DOUBLE_EQ(counter->CurrentValue(), before + 120);
    // Without a point the counter counts at once.
    world.bus->ResourcesGained(nullptr, GameLogic::ResourceType::Coin, 30, 0, std::nullopt, false);
    EXPECT_FALSE(hud->GameplayResourceGainVisualizer()->HasActiveAnimations());
    world.Frames(60);
    // The second gain adds to the first: 120 + 30 = 150. The 60 frames give the counter time to
    // run up to it.
    EXPECT_DOUBLE_EQ(counter->CurrentValue(), before + 150);
}

TEST_F(HudScenario, BarsShowForTheHeroAndBossesAndForEnemiesOnlyWhileTargeted) {
    ASSERT_NE(hud, nullptr);
    auto hero = world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
    world.StartFloor();
    // Spawned after the floor start on purpose: a start enables the retire button again, which
    // would hide the effect checked below.
    auto boss = world.SpawnWithView({3, 0, 0}, hud_test::kBossKey, false, true);
    auto first = world.SpawnWithView({-3, 0, 0}, hud_test::kEnemyKey);
    auto second = world.SpawnWithView({-3, 0, 3}, hud_test::kEnemyKey);
    ASSERT_NE(hud->HpIndicatorOf(hero.get()), nullptr);
    EXPECT_TRUE(hud->HpIndicatorOf(hero.get())->gameObject()->activeSelf());
    EXPECT_TRUE(hud->HpIndicatorOf(boss.get())->gameObject()->activeSelf());
    EXPECT_FALSE(hud->HpIndicatorOf(first.get())->gameObject()->activeSelf());
    // A boss spawn disables the retire button until the next gameplay start.
    EXPECT_FALSE(hud->RetireButton->interactable());

    // The event carries the hero and the previous target, here null, but not the new one, so the
    // hero's target has to be set before it is raised.
    hero->SetTargetCharacter(first.get());
    world.bus->CharacterTargetUpdated(hero.get(), nullptr);
    EXPECT_TRUE(hud->HpIndicatorOf(first.get())->gameObject()->activeSelf());
    hero->SetTargetCharacter(second.get());
    world.bus->CharacterTargetUpdated(hero.get(), first.get());
    EXPECT_FALSE(hud->HpIndicatorOf(first.get())->gameObject()->activeSelf());
    EXPECT_TRUE(hud->HpIndicatorOf(second.get())->gameObject()->activeSelf());
    hero->SetTargetCharacter(first.get());
    // Names the boss as the previous target: losing the target hides an enemy's bar, but a boss
    // keeps its own.
    world.bus->CharacterTargetUpdated(hero.get(), boss.get());
    EXPECT_TRUE(hud->HpIndicatorOf(boss.get())->gameObject()->activeSelf());

    // A killed enemy's bar goes back to the pool; the hero keeps a hidden one.
    const int freeBefore = PlayerView::HudPools::HpIndicatorPool->CountFree();
    world.bus->CharacterKilled_Direct(first.get(), hero.get());
    EXPECT_EQ(hud->HpIndicatorOf(first.get()), nullptr);
    EXPECT_EQ(PlayerView::HudPools::HpIndicatorPool->CountFree(), freeBefore + 1);
    world.bus->CharacterKilled_Direct(hero.get(), boss.get());
    ASSERT_NE(hud->HpIndicatorOf(hero.get()), nullptr);
    EXPECT_FALSE(hud->HpIndicatorOf(hero.get())->gameObject()->activeSelf());
    // The revive shows the bar that the hero kept; had it gone back to the pool like the enemy's,
    // the lookup would give null.
    world.bus->CharacterRevived(hero.get());
    EXPECT_TRUE(hud->HpIndicatorOf(hero.get())->gameObject()->activeSelf());

    world.StartFloor();
    EXPECT_TRUE(hud->RetireButton->interactable());
}

} // namespace

/*
 * Runs the initialisation routine of a GameLogicContext on SimWorld's frame loop and then looks up
 * through Binder what it registered. One box is borrowed from the pool to check its name, layer
 * and inactive state, and handed back before the clean-up runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/config/Layers.h"
#include "engine/GameObject.h"
#include "foundation/scene/EngineUtils.h"
#include "gameplay/GameLogicContext.h"
#include "simulation/rewards/BackgroundRewardSystem.h"
#include "simulation/spawning/CharacterSpawningSystem.h"
#include "simulation/boosts/DungeonBoost.h"
#include "simulation/boosts/DungeonBoostSpawningSystem.h"
#include "simulation/rewards/LotterySystem.h"
#include "simulation/SimulationTestSupport.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

// The run's logic context brings up the spawning, box, reward and offline-reward systems of the
// simulation and a box pool whose boxes wait inactive on their layer; its clean-up takes the
// systems down again.
TEST(RunSystems, TheLogicContextBringsUpTheSimulationsSystems) {
    SimWorld world;
    auto* context = EngineUtils::InstantiateSceneObjectWithComponent<GameLogicContext>();
    context->StartRoutine(context->initialize(true));
    // The initialisation is a routine that needs frames to progress; ten of them give it 0.4
    // simulated seconds.
    world.engine.StepFrames(10, kStep);

    // The casts check the concrete class behind each interface, so another implementation fails
    // here just as a missing one does.
    EXPECT_TRUE(dynamic_cast<CharacterSpawningSystem*>(Binder::CharacterSpawningSystem()));
    EXPECT_TRUE(dynamic_cast<DungeonBoostSpawningSystem*>(Binder::DungeonBoostSpawningSystem()));
    EXPECT_TRUE(dynamic_cast<LotterySystem*>(Binder::LotterySystem()));
    EXPECT_TRUE(dynamic_cast<BackgroundRewardSystem*>(Binder::BackgroundRewardSystem()));
    ASSERT_TRUE(Binder::DungeonBoostPool());
    auto taken = Binder::DungeonBoostPool()->getObject();
    auto* box = dynamic_cast<DungeonBoost*>(taken.get());
    ASSERT_TRUE(box);
    // A search from position 0 backwards can only match at the start, so 0 means the name has this
    // prefix and any other name gives npos.
    EXPECT_EQ(box->gameObject()->name().rfind("DungeonBoost_", 0), 0u);
    EXPECT_EQ(box->gameObject()->layer(), App::Layers::DUNGEON_BOOSTS);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    Binder::DungeonBoostPool()->returnObject(taken);

    context->onCleanup();
    EXPECT_FALSE(Binder::CharacterSpawningSystem());
    EXPECT_FALSE(Binder::LotterySystem());
    EXPECT_FALSE(Binder::BackgroundRewardSystem());
    EXPECT_FALSE(Binder::DungeonBoostSpawningSystem());
}

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "gameplay/systems/ITimePause.h"
#include "simulation/TimeSystem.h"

using namespace GameLogic;

namespace {

struct Source final : ITimePause {
    bool paused = false;
    bool IsPause() const override { return paused; }
};

} // namespace

// The scale is 0 while any source pauses, 1 once none does; it is written only on a change, so
// another writer's scale stands; a duplicate registration changes nothing; destroying a paused
// system gives the world its time back.
TEST(TimeSystemPause, TheScaleFollowsThePauseSources) {
    engine::Engine engine;
    auto* system = engine::GameObject::Create("TimeSystem")->AddComponent<TimeSystem>();
    Source menu, dialog;
    system->AddTimePause(&menu);
    system->AddTimePause(&dialog);
    system->AddTimePause(&dialog);

    engine.StepFrames(1, 0.04);
    EXPECT_FALSE(system->IsPause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    menu.paused = true;
    engine.StepFrames(1, 0.04);
    EXPECT_TRUE(system->IsPause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    dialog.paused = true;
    menu.paused = false;
    engine.StepFrames(2, 0.04);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    dialog.paused = false;
    engine.StepFrames(1, 0.04);
    EXPECT_FALSE(system->IsPause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    engine.SetTimeScale(2.0f);
    engine.StepFrames(3, 0.04);
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);

    menu.paused = true;
    engine.StepFrames(1, 0.04);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    system->Clear();
    engine.StepFrames(1, 0.04);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    system->AddTimePause(&menu);
    engine.StepFrames(1, 0.04);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    engine::GameObject::DestroyImmediate(system->gameObject());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

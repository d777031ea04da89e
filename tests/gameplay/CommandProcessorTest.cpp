/*
 * Runs commands through a CommandProcessor on a hand-stepped engine and checks in which frame a
 * body begins, goes on and ends. A test wraps a coroutine in a ScriptCommand, passes it to execute
 * or executeCharacterSpecific, and steps the engine. The bodies write to the shared log through
 * Note, which adds the frame count, so cmd.end@2 means the body ended in frame 2. The assertions
 * then compare the log with the expected frames and look at the returned RoutineHandle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameplayTestDoubles.h"
#include "support/LogCapture.h"
#include "app/context/AppContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "gameplay/commands/CommandProcessor.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// A command whose body is given as a coroutine function.
class ScriptCommand final : public ICommand {
public:
    explicit ScriptCommand(std::function<engine::Routine()> body) : m_body(std::move(body)) {}
    // A coroutine made from a lambda reaches its captures through the closure, here m_body, and
    // does not copy them. The command must therefore outlive a body that is suspended at a
    // co_await.
    engine::Routine executeRoutine() override { return m_body(); }

private:
    std::function<engine::Routine()> m_body;
};

struct CommandProcessorTest : ::testing::Test {
    engine::Engine engine;
    App::AppContext* appContext = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    CommandProcessor processor{appContext};
    std::vector<std::string> log;

    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(engine::Time::frameCount())); }
    std::shared_ptr<ICommand> Steps(int frames, const std::string& name = "cmd") {
        return std::make_shared<ScriptCommand>([this, frames, name]() -> engine::Routine {
            Note(name + ".begin");
            // With 0 frames the body never suspends; with 2, a body begun in frame 0 ends in frame
            // 2.
            for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
            Note(name + ".end");
        });
    }
};

TEST_F(CommandProcessorTest, ABodyWithoutWaitsHasEndedWhenExecuteReturns) {
    auto handle = processor.execute(Steps(0), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"cmd.begin@0", "cmd.end@0"}));
    EXPECT_FALSE(handle.HasValue());

    auto running = processor.execute(Steps(1), 0);
    EXPECT_EQ(log.back(), "cmd.begin@0") << "the first step runs inside execute";
    EXPECT_TRUE(running.IsRunning());
}

TEST_F(CommandProcessorTest, AWaiterOnTheHandleResumesAfterTheBodysPhysicsSteps) {
    auto command = std::make_shared<ScriptCommand>([this]() -> engine::Routine {
        co_await engine::NextFixedStep{};
        Note("step1");
        co_await engine::NextFixedStep{};
        Note("step2");
    });
    auto handle = processor.execute(command, 0);
    auto* host = engine::GameObject::Create("Host")->AddComponent<Body>();
    // The handle and the fixture go in as parameters, which the coroutine frame copies. Captures
    // would dangle, since this lambda is a temporary that is gone after the statement, before
    // co_await resumes.
    host->StartRoutine([](engine::RoutineHandle h, CommandProcessorTest* t) -> engine::Routine {
        co_await h;
        t->Note("resumed");
    }(handle, this));
    for (int f = 0; f < 3; ++f) engine.Step(0.04);
    EXPECT_EQ(log, (std::vector<std::string>{"step1@1", "step2@2", "resumed@2"}));
}

// The delay counts the scaled frame time added before each frame's wait; a paused game adds 0.
TEST_F(CommandProcessorTest, APositiveDelayRunsDownInScaledFrameTime) {
    struct Case {
        std::vector<float> timeScales; // of the frames after execute
        int64_t startFrame;
    };
    // With steps of 0.1 and a delay of 0.25 from frame 1, the sum is 0.1 in frame 1, 0.2 in frame
    // 2 and 0.3 in frame 3, so the body begins in frame 4. In the second case frames 3 and 4 add
    // 0, the sum passes 0.25 in frame 5, and the body begins in frame 6.
    const std::vector<Case> cases{
        {{1, 1, 1, 1, 1, 1}, 4},
        {{1, 0, 0, 1, 1, 1, 1, 1}, 6},
    };
    for (const Case& c : cases) {
        engine::Engine local;
        auto* context = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
        CommandProcessor p(context);
        log.clear();
        local.Step(0.1);
        p.execute(Steps(0), 0.25f);
        for (float scale : c.timeScales) {
            local.SetTimeScale(scale);
            local.Step(0.1);
        }
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], "cmd.begin@" + std::to_string(c.startFrame));
    }
}

TEST_F(CommandProcessorTest, ACharacterSpecificCommandStopsWithItsCharacter) {
    FakeCharacter character;
    engine::RoutineHandle kept = processor.executeCharacterSpecific(&character, Steps(3), 0);
    engine.Step(kFrame);
    character.Object()->SetActive(false);
    engine.StepFrames(5, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"cmd.begin@0"})) << "the rest of the body never runs";
    EXPECT_FALSE(kept.IsRunning());

    // The routine has already stopped with its character, yet stopCommand still has to clear the
    // caller's handle.
    processor.stopCommand(character.GetPhysicsBody(), kept);
    EXPECT_FALSE(kept.HasValue());
}

TEST_F(CommandProcessorTest, StopCommandStopsTheRoutineOnItsOwnerAndClearsTheHandle) {
    FakeCharacter character;
    engine::RoutineHandle empty;
    processor.stopCommand(character.GetPhysicsBody(), empty);
    EXPECT_FALSE(empty.HasValue());

    engine::RoutineHandle attack = processor.executeCharacterSpecific(&character, Steps(2, "attack"), 0);
    engine::RoutineHandle other = processor.execute(Steps(2, "other"), 0);
    // The attack runs on the character's body, the other command does not, so stopping the first
    // must leave the second to end in frame 2.
    processor.stopCommand(character.GetPhysicsBody(), attack);
    EXPECT_FALSE(attack.HasValue());
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"attack.begin@0", "other.begin@0", "other.end@2"}));
    EXPECT_FALSE(other.IsRunning());
}

TEST_F(CommandProcessorTest, TheSameCommandObjectRunsItsBodyEachTime) {
    auto command = Steps(0);
    processor.execute(command, 0);
    processor.execute(command, 0);
    EXPECT_EQ(log.size(), 4u);
}

// The caller lets go of the command at once; the body still reads its arguments two frames on.
TEST_F(CommandProcessorTest, TheRunningRoutineKeepsItsCommandAlive) {
    std::weak_ptr<ICommand> watch;
    {
        auto command = Steps(2, "held");
        watch = command;
        processor.execute(std::move(command), 0);
    }
    EXPECT_FALSE(watch.expired());
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(log.back(), "held.end@2");
    // Once the body has ended, nothing may still own the command, or finished commands would pile
    // up.
    EXPECT_TRUE(watch.expired());
}

TEST_F(CommandProcessorTest, NoRoutineStartsWithoutAnOwner) {
    LogCapture capture;
    engine::GameObject::DestroyImmediate(appContext->gameObject());
    EXPECT_FALSE(processor.execute(Steps(0), 0).HasValue());
    EXPECT_FALSE(processor.executeCharacterSpecific(nullptr, Steps(0), 0).HasValue());
    EXPECT_TRUE(log.empty());
    // One error for the destroyed context and one for the null character; both calls hand back an
    // empty handle and run no body.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

} // namespace

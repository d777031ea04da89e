/*
 * Checks how frame time becomes fixed steps and clock values. Frames of given lengths are stepped,
 * then hook counts or the static Time readings are compared. Scaled time is capped per frame and
 * drives the fixed steps, while unscaled time keeps the full length.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {

struct FixedCounter : Component {
    int fixed = 0, frames = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++frames; }
};

struct FixedCase {
    const char* name;
    double frameDelta;
    int frames;
    float timeScale;
    int expectedFixed;
};

class FixedStepPace : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedStepPace, KeepsPaceWithScaledTime) {
    const auto& c = GetParam();
    Engine engine;
    engine.SetTimeScale(c.timeScale);
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    engine.StepFrames(c.frames, c.frameDelta);
    EXPECT_EQ(counter->fixed, c.expectedFixed) << c.name;
    EXPECT_EQ(counter->frames, c.frames);
}

// Ninety thirtieths make 3 s, and 3 / 0.04 = 75 steps. Half speed leaves 1.5 s, or 37.5 steps, of
// which 37 are complete; the capped frame gives 0.3 / 0.04 = 7.5, so 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedStepPace,
    ::testing::Values(FixedCase{"exact thirtieths", 1.0 / 30.0, 90, 1.0f, 75},
                      // Float frame times sum to a little over or under 3 s; the boundary step still counts once.
                      FixedCase{"float thirtieths", static_cast<double>(1.0f / 30.0f), 90, 1.0f, 75},
                      FixedCase{"just under", 1.0 / 30.0 - 1e-12, 90, 1.0f, 75},
                      FixedCase{"double speed", 1.0 / 30.0, 90, 2.0f, 150},
                      FixedCase{"half speed", 1.0 / 30.0, 90, 0.5f, 37}, FixedCase{"paused", 1.0 / 30.0, 90, 0.0f, 0},
                      FixedCase{"long frame capped at 0.3 s", 1.0, 1, 1.0f, 7}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "long frame capped at 0.3
        // s" becomes "long_frame_capped_at_0_3_s".
        std::string n = info.param.name;
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(FrameLoop, ClocksAndLongFrames) {
    Engine engine;
    engine.Step(1.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.3f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    EXPECT_NEAR(Time::time(), 0.3, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
    // At scale zero the scaled clock stands still at 0.3 s, yet the frame is still counted.
    engine.SetTimeScale(0);
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::time(), 0.3, 1e-6);
    EXPECT_EQ(Time::frameCount(), 2);

    struct DeltaProbe : Component {
        float seen = 0;
        void FixedUpdate() override { seen = Time::deltaTime(); }
    };
    engine.SetTimeScale(1);
    auto* probe = GameObject::Create("p")->AddComponent<DeltaProbe>();
    engine.Step(0.1);
    // The frame itself lasts 0.1 s, so reading the frame's delta here would give 0.1.
    EXPECT_FLOAT_EQ(probe->seen, 0.04f) << "inside a fixed step the delta is the fixed step";
}

TEST(FrameLoop, ManualClockDrivesLocalDateTime) {
    auto clock = std::make_shared<ManualClock>();
    clock->SetBaseTicks(kUnixEpochTicks);
    Engine engine(clock);
    engine.Step(2.5);
    // A tick is 100 ns, so 2.5 s are 25,000,000 ticks on top of the base.
    EXPECT_EQ(Time::LocalNowTicks(), kUnixEpochTicks + 25'000'000);
}

} // namespace

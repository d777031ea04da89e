/*
 * Checks how the curve stores its keys and how it evaluates between, on and outside them. Expected
 * values come from closed forms or from a second curve, with a tolerance where rounding can creep
 * in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurveTest, KeysAreACopyAndWritingReplacesAll) {
    AnimationCurve c({Keyframe(1, 10), Keyframe(0, 5)});
    auto keys = c.keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].time, 0); // kept in time order
    keys[0].value = 99;
    EXPECT_EQ(c[0].value, 5); // the copy does not write through
    c.SetKeys({Keyframe(2, 1)});
    EXPECT_EQ(c.length(), 1);
    EXPECT_EQ(c[0].time, 2);
    EXPECT_EQ(c[5].time, 0); // outside: a default key
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndRefusesADuplicateTime) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 1), 0);
    // The result is the index where the key landed: time 0 sorts before time 1, so it takes index
    // 0 and moves the earlier key to 1.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(2, 2), 2);
    EXPECT_EQ(c.AddKey(1, 5), -1);
    EXPECT_EQ(c.length(), 3);
    EXPECT_EQ(c[1].value, 1);
    EXPECT_TRUE(c.RemoveKey(1));
    // Two keys remain here, so 5 and -1 are both out of range and must leave the length alone.
    EXPECT_FALSE(c.RemoveKey(5));
    EXPECT_FALSE(c.RemoveKey(-1));
    EXPECT_EQ(c.length(), 2);
}

TEST(AnimationCurveTest, EvaluateHermiteAndEnds) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 4);
    // The slope is 4 / 2 = 2, so time 0.5 gives 1 and time 1.5 gives 3.
    EXPECT_FLOAT_EQ(lin.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(lin.Evaluate(1.5f), 3.0f);
    EXPECT_EQ(lin.Evaluate(-1), 0); // held outside the keys
    EXPECT_EQ(lin.Evaluate(3), 4);
    // Flat tangents: a smoothstep between the keys.
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // At 0.25 this expects 0.0625 * 2.5 = 0.15625, below the straight line's 0.25.
    for (float t : {0.25f, 0.5f, 0.75f}) EXPECT_NEAR(ease.Evaluate(t), t * t * (3 - 2 * t), 1e-6f);
    // A key exactly hit.
    AnimationCurve three({Keyframe(0, 0), Keyframe(1, 7), Keyframe(2, 0)});
    EXPECT_EQ(three.Evaluate(1), 7);
    EXPECT_EQ(AnimationCurve({Keyframe(3, 2)}).Evaluate(0), 2);
}

TEST(AnimationCurveTest, InfiniteTangentSteps) {
    const float inf = std::numeric_limits<float>::infinity();
    // One infinite tangent leaves the first key and one enters the second, so the value stays 1
    // until time 1 is reached.
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 2, inf, 0)});
    EXPECT_EQ(step.Evaluate(0.9f), 1);
    EXPECT_EQ(step.Evaluate(1.0f), 2);
}

TEST(AnimationCurveTest, WeightsOfOneThirdMatchTheUnweightedCurve) {
    AnimationCurve plain({Keyframe(0, 0, 0, 2), Keyframe(1, 1, -1, 0)});
    AnimationCurve weighted({Keyframe(0, 0, 0, 2, 1.0f / 3, 1.0f / 3), Keyframe(1, 1, -1, 0, 1.0f / 3, 1.0f / 3)});
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-5f) << t;
    // Heavier handles pull the curve further along the start tangent.
    AnimationCurve heavy({Keyframe(0, 0, 0, 2, 0, 0.9f), Keyframe(1, 1, -1, 0, 1.0f / 3, 1.0f / 3)});
    // The unweighted cubic gives 0.294 + 0.216 + 0.063 = 0.573 at 0.3.
    EXPECT_GT(heavy.Evaluate(0.3f), plain.Evaluate(0.3f));
}

} // namespace

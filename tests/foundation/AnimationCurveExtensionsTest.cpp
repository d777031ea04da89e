/*
 * Pins down the results of the curve helpers, edge cases included, on curves of up to three keys
 * whose numbers can be worked out by hand. The helpers are static functions that take the curve as
 * an argument, and the editing ones change it in place, so later checks in a test see the result
 * of earlier calls. Two kinds of extremes are tested: those read from the keys and those sampled
 * along the curve, which can differ. Empty curves and bad indexes give fixed results or a refusal.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/AnimationCurve.h"
#include "foundation/tweens_and_curves/AnimationCurveExtensions.h"
#include "support/LogCapture.h"

using engine::AnimationCurve;
using engine::Keyframe;
using X = AnimationCurveExtensions;

namespace {

// Marks "no keys" in the extremes of an empty curve. Its sign differs by helper: the highest key
// value is +infinity but the highest time is -infinity.
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveExtensionsTest, SnapEndsToZeroAndOneKeepsTangents) {
    AnimationCurve c({Keyframe(0, 0.2f, 0.1f, 0.3f), Keyframe(1, 0.9f, 0.4f, 0.5f)});
    // Snapping replaces the value alone; the distinct tangents 0.3 and 0.4 show that neither is
    // recomputed.
    EXPECT_TRUE(X::SnapKeyToValue(c, 0, 0));
    EXPECT_TRUE(X::SnapKeyToValue(c, X::LastIndex(c), 1));
    EXPECT_EQ(c[0].value, 0);
    EXPECT_EQ(c[1].value, 1);
    EXPECT_EQ(c[0].outTangent, 0.3f);
    EXPECT_EQ(c[1].inTangent, 0.4f);
}

TEST(AnimationCurveExtensionsTest, IndexOutsideTheKeysIsRefused) {
    // Must exist before the refused calls, since it is asked afterwards for the message they log.
    LogCapture log;
    AnimationCurve c({Keyframe(0, 1)});
    EXPECT_FALSE(X::SnapKeyToValue(c, 1, 5));
    EXPECT_FALSE(X::SetValue(c, -1, 5));
    EXPECT_FALSE(X::SetTangents(c, 3, 1, 1));
    EXPECT_FALSE(X::SnapKeyToTime(c, 2, 1));
    EXPECT_EQ(c[0].value, 1);
    AnimationCurve empty;
    EXPECT_FALSE(X::Front(empty).has_value());
    EXPECT_FALSE(X::Back(empty).has_value());
    std::vector<Keyframe> more{Keyframe(1, 1)};
    // An empty curve has no last key time to shift by. The refusal comes before the caller's array
    // is touched, so its key stays at time 1.
    EXPECT_FALSE(X::Append(empty, more));
    EXPECT_EQ(more[0].time, 1);
    EXPECT_EQ(empty.length(), 0);
    EXPECT_TRUE(log.Contains("outside the"));
}

TEST(AnimationCurveExtensionsTest, ValueAtClampsTheFraction) {
    AnimationCurve c = AnimationCurve::Linear(2, 10, 4, 20);
    EXPECT_EQ(X::GetValueAt(c, 1.5f), 20);
    EXPECT_EQ(X::GetValueAt(c, -1), 10);
    // Fraction 0.5 of the span 2 to 4 is time 3, where the line from 10 to 20 reads 15.
    EXPECT_FLOAT_EQ(X::GetValueAt(c, 0.5f), 15);
    EXPECT_EQ(X::GetValueAt(AnimationCurve(), 0.5f), 0);
}

TEST(AnimationCurveExtensionsTest, SampledExtremesStartAtTimeZero) {
    // Keys at 2 and 6: span 4, samples at 0, 1, 2, 3, 4 (not up to 6).
    AnimationCurve c = AnimationCurve::Linear(2, 0, 6, 8);
    // The sample at 2 falls on the first key, whose value is 0.
    EXPECT_EQ(X::GetLowestValue(c, 4), 0);
    // The line climbs 2 per unit of time, so time 4 gives (4 - 2) * 2 = 4. The last key's 8 is
    // missed because sampling stops at the span, not at the last key's time.
    EXPECT_FLOAT_EQ(X::GetHighestValue(c, 4), 4); // the curve at time 4
    EXPECT_FLOAT_EQ(X::GetValueAmplitude(c, 4), 4);
    EXPECT_EQ(X::GetHighestValue(c, 0), 0); // only the sample at 0
}

TEST(AnimationCurveExtensionsTest, KeyExtremesAndEmptyCurve) {
    AnimationCurve c({Keyframe(1, 5), Keyframe(3, -2), Keyframe(4, 7)});
    EXPECT_EQ(X::GetLowestKeyframeValue(c), -2);
    EXPECT_EQ(X::GetHighestKeyframeValue(c), 7);
    EXPECT_EQ(X::GetLowestTime(c), 1);
    EXPECT_EQ(X::GetHighestTime(c), 4);
    EXPECT_EQ(X::GetTimeAmplitude(c), 3);
    // Highest minus lowest key value, 7 - (-2) = 9, whichever keys hold them.
    EXPECT_EQ(X::GetKeyframeValueAmplitude(c), 9);
    EXPECT_EQ(X::Front(c)->time, 1);
    EXPECT_EQ(X::Back(c)->time, 4);

    AnimationCurve empty;
    EXPECT_EQ(X::GetLowestKeyframeValue(empty), kInf);
    EXPECT_EQ(X::GetHighestKeyframeValue(empty), kInf);
    EXPECT_EQ(X::GetLowestTime(empty), kInf);
    EXPECT_EQ(X::GetHighestTime(empty), -kInf);
    EXPECT_EQ(X::LastIndex(empty), -1);
}

TEST(AnimationCurveExtensionsTest, ValuesInRangeStartOneStepIn) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 4, 4);
    // The step is (3 - 0) / 3 = 1 and the first sample lies one step after the start, so the start
    // is left out and the end is included.
    EXPECT_EQ(X::GetValuesInRange(c, 0, 3, 3), (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(X::GetValuesInRange(c, 0, 3, 0).empty());
}

TEST(AnimationCurveExtensionsTest, ReverseMirrorsTimesAndSwapsNegatedTangents) {
    AnimationCurve c({Keyframe(0, 0, 0, 1), Keyframe(2, 1, 0.5f, 0)});
    // A key at t moves to first + last - t, so 0 and 2 change places. Going backwards negates
    // slopes and turns incoming into outgoing: the in tangent 0.5 becomes the out tangent -0.5,
    // and the out tangent 1 becomes the in tangent -1.
    X::Reverse(c);
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c[0].time, 0);
    EXPECT_EQ(c[0].value, 1);
    EXPECT_EQ(c[0].outTangent, -0.5f);
    EXPECT_EQ(c[1].time, 2);
    EXPECT_EQ(c[1].value, 0);
    EXPECT_EQ(c[1].inTangent, -1);
}

TEST(AnimationCurveExtensionsTest, ScaleByStretchesAboutTheLowestKey) {
    AnimationCurve c({Keyframe(1, 2, 0.5f, 0.5f), Keyframe(3, 4, 0.5f, 0.5f)});
    // The lowest time stays fixed: 1 + (3 - 1) * 2 = 5. Tangents are carried over as they are, not
    // adjusted to the new slope.
    X::ScaleBy(c, 2, 1);
    EXPECT_EQ(c[0].time, 1);
    EXPECT_EQ(c[1].time, 5);
    EXPECT_EQ(c[1].value, 4);
    EXPECT_EQ(c[1].inTangent, 0.5f);
    // Values scale about the lowest value in the same way: 2 + (4 - 2) * 0.5 = 3.
    X::ScaleBy(c, 1, 0.5f);
    EXPECT_EQ(c[0].value, 2);
    EXPECT_EQ(c[1].value, 3);
}

TEST(AnimationCurveExtensionsTest, ScaleOfAFlatDimensionLeavesItUnchanged) {
    AnimationCurve sameTime({Keyframe(1, 0), Keyframe(1, 4)});
    // Both keys share time 1, so there is no time range to stretch, while the values still scale:
    // 0 + 4 * 2 = 8.
    X::ScaleBy(sameTime, 3, 2);
    EXPECT_EQ(sameTime[0].time, 1);
    EXPECT_EQ(sameTime[1].time, 1);
    EXPECT_EQ(sameTime[1].value, 8);

    AnimationCurve flat = AnimationCurve::Constant(0, 2, 5);
    // The time span grows from 2 to 4, but a value range of 0 cannot be brought to 10 by any
    // factor, so the values stay at 5.
    X::ScaleTo(flat, 4, 10);
    EXPECT_EQ(flat[1].time, 4);
    EXPECT_EQ(flat[0].value, 5);
    EXPECT_EQ(flat[1].value, 5);
}

TEST(AnimationCurveExtensionsTest, ScaleToUsesTheSampledValueRange) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 1);
    // The curve starts at time 0, so samples across its span reach both keys: the amplitude is 1
    // and the value factor 3 / 1 = 3.
    X::ScaleTo(c, 4, 3);
    EXPECT_EQ(c[1].time, 4);
    EXPECT_FLOAT_EQ(c[1].value, 3);
}

TEST(AnimationCurveExtensionsTest, AppendShiftsByTheLastKeyTime) {
    AnimationCurve c({Keyframe(0, 0), Keyframe(2, 1)});
    std::vector<Keyframe> more{Keyframe(1, 5), Keyframe(3, 6)};
    // Each new time gets the last key's time, 2, added: 1 becomes 3 and 3 becomes 5. The gap
    // before the first appended key is therefore its own original time.
    EXPECT_TRUE(X::Append(c, more));
    EXPECT_EQ(more[0].time, 3); // changed in the caller's array too
    ASSERT_EQ(c.length(), 4);
    EXPECT_EQ(c[2].time, 3);
    EXPECT_EQ(c[3].time, 5);
    EXPECT_EQ(c[3].value, 6);
}

TEST(AnimationCurveExtensionsTest, ClampValuesFlattensOvershootingTangents) {
    AnimationCurve c({Keyframe(0, 0, 0, 0), Keyframe(1, 2, 0, 0), Keyframe(2, 0, 0, 0)});
    // Tangents start at 1 here so that a 0 found after clamping can only have come from
    // ClampValues.
    X::SetTangents(c, 0, 1, 1);
    X::SetTangents(c, 1, 1, 1);
    X::ClampValues(c, 0, 1, true);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[0].value, 0);
    EXPECT_EQ(c[1].value, 1);
    EXPECT_EQ(c[2].value, 0);
    EXPECT_EQ(c[0].outTangent, 0);
    EXPECT_EQ(c[1].inTangent, 0);
    EXPECT_EQ(c[0].inTangent, 1); // untouched

    AnimationCurve keep({Keyframe(0, 0, 1, 1), Keyframe(1, 2, 1, 1)});
    // With false the values are still clamped, 2 to 1, but the tangents are left alone.
    X::ClampValues(keep, 0, 1, false);
    EXPECT_EQ(keep[1].value, 1);
    EXPECT_EQ(keep[0].outTangent, 1);
}

TEST(AnimationCurveExtensionsTest, RemoveKeysAndNearest) {
    AnimationCurve c({Keyframe(0, 0), Keyframe(1, 0), Keyframe(3, 0)});
    // The result is a key index, not a time: 2.5 is nearest the key at time 3, which has index 2.
    EXPECT_EQ(X::GetNearestKeyframe(c, 0.4f), 0);
    EXPECT_EQ(X::GetNearestKeyframe(c, 2.5f), 2);
    EXPECT_EQ(X::GetNearestKeyframe(c, 1.1f), 1);
    X::RemoveKeys(c);
    EXPECT_EQ(c.length(), 0);
    EXPECT_EQ(X::LastIndex(c), -1);
    // With no keys there is no nearest one, and -1 is returned as in LastIndex.
    EXPECT_EQ(X::GetNearestKeyframe(c, 1), -1);
}

} // namespace

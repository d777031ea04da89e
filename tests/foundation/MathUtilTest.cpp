/*
 * Checks the maths helpers against values worked out by hand, from curves and wrapping to random
 * draws, rounding, geometry and the ground-plane extensions. Tests that draw numbers script or
 * seed the global generator, so their results repeat from run to run. Where a helper is expected
 * to log, a LogCapture has to be alive before the call, and its lines are read afterwards. Results
 * of float arithmetic are mostly compared with a tolerance.
 */
#include "foundation/maths/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "foundation/maths/DoubleUtils.h"
#include "foundation/maths/QuaternionExtensions.h"
#include "foundation/maths/Vector2Extensions.h"
#include "foundation/maths/Vector3Extensions.h"
#include "platform/ScriptedRandom.h"
#include "support/LogCapture.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using platform::Random;
using platform::ScriptedRandom;

namespace {

// Compares axis by axis, so a failure shows which component is off. The tolerance is absolute; the
// quaternion checks pass a wider one.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(MathUtil, Curves) {
    Vector2 o{0, 0}, p4{1, 0};
    Vector2 q = MathUtil::QuarticBezier(0.5f, o, o, o, o, p4);
    EXPECT_FLOAT_EQ(q.x, 0.1875f);
    EXPECT_FLOAT_EQ(q.y, 0.0f);
    EXPECT_EQ(MathUtil::QuarticBezier(1.0f, o, o, o, o, p4), p4);

    Vector3 a{0, 0, 0}, b{1, 2, 0}, c{3, 2, 1}, d{4, 0, 5};
    // The curve runs between the two middle points: t = 0 gives b and t = 1 gives c, while a and d
    // only shape the tangents.
    ExpectNear(MathUtil::CatmullRom(0.0f, a, b, c, d), b);
    ExpectNear(MathUtil::CatmullRom(1.0f, a, b, c, d), c);
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 3 = 1.25.
    ExpectNear(MathUtil::QuadraticBezier(0.5f, a, b, c), Vector3(1.25f, 1.5f, 0.25f));
    ExpectNear(MathUtil::CubicBezier(0.0f, a, b, c, d), a);
    ExpectNear(MathUtil::CubicBezier(1.0f, a, b, c, d), d);
    // Unclamped parameter extrapolates.
    ExpectNear(MathUtil::QuadraticBezier(2.0f, Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)), Vector3(4, 0, 0));
}

TEST(MathUtil, ClampsAndWraps) {
    struct WrapCase {
        int value, min, max, expected;
    };
    // The period is max - min, yet both ends are valid results: 4 lies in range and stays 4, while
    // 5 becomes 1 and -9 becomes -9 + 3 * 4 = 3. With min equal to max that single value is the
    // result, without a division by the zero span.
    for (WrapCase c : {WrapCase{7, 0, 4, 3}, WrapCase{4, 0, 4, 4}, WrapCase{0, 0, 4, 0}, WrapCase{3, 2, 2, 2},
                       WrapCase{5, 0, 4, 1}, WrapCase{-1, 0, 4, 3}, WrapCase{-9, 0, 4, 3}, WrapCase{1000003, 0, 4, 3}})
        EXPECT_EQ(MathUtil::Wrap(c.value, c.min, c.max), c.expected) << c.value << " " << c.min << " " << c.max;
    {
        LogCapture log;
        // Bounds in the wrong order leave the value as it was and log a message.
        EXPECT_EQ(MathUtil::Wrap(5, 4, 0), 5);
        EXPECT_TRUE(log.Contains("Wrap MAX needs to be greater that MIN."));
    }
    // A value inside the range is pushed out to the nearer bound, and the midpoint 2 goes to max.
    // A value already outside stays.
    EXPECT_EQ(MathUtil::InverseClamp(1, 0, 4), 0);
    EXPECT_EQ(MathUtil::InverseClamp(2, 0, 4), 4);
    EXPECT_EQ(MathUtil::InverseClamp(5, 0, 4), 5);
    // Unlike Wrap, overshooting jumps straight to the opposite end however far it went: 5 gives 0
    // here, where Wrap gives 1.
    EXPECT_EQ(MathUtil::Loop(5, 0, 4), 0);
    EXPECT_EQ(MathUtil::Loop(-1, 0, 4), 4);
    EXPECT_TRUE(MathUtil::IsInRange(4, 0, 4));
    EXPECT_FALSE(MathUtil::IsInRange(4.5, 0.0, 4.0));
    EXPECT_EQ(MathUtil::Clamp01(1.5), 1.0f);
    EXPECT_EQ(MathUtil::ClampMin(-2.0, 0.0), 0.0);
    EXPECT_EQ(MathUtil::Clamp(7LL, 0LL, 5LL), 5LL);

    // A vector this short has no usable direction to stretch to the minimum length, so the result
    // is zero rather than a vector of length 1.
    EXPECT_EQ(MathUtil::Clamp(Vector3(0.000001f, 0, 0), 1, 2), Vector3());
    // The vector overload limits the length and keeps the direction: 10 shrinks to 2, and 0.5 on
    // the next line grows to 1.
    ExpectNear(MathUtil::Clamp(Vector3(10, 0, 0), 1, 2), Vector3(2, 0, 0));
    ExpectNear(MathUtil::Clamp(Vector3(0, 0.5f, 0), 1, 2), Vector3(0, 1, 0));
    Vector2 v{-1, 3};
    MathUtil::ClampComponents01(&v);
    EXPECT_EQ(v, Vector2(0, 1));
    // Below min gives min before above max is tested, also for bounds given the wrong way round.
    EXPECT_EQ(MathUtil::ClampComponents(Vector2(5, -5), 3, 1), Vector2(1, 3));
    ExpectNear(MathUtil::Clamp(Vector3(0, 0, 0.5f), 3, 1), Vector3(0, 0, 3));
    EXPECT_EQ(MathUtil::MultiplyComponents(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
}

TEST(MathUtil, RandomFromRange) {
    // Both ends are included, so the span is 4 and the result is 0 + 10 % 4 = 2. On the next line
    // it is -2 + 7 % 5 = 0.
    EXPECT_EQ(MathUtil::RandomFromRange(0, 3, 10), 2);
    EXPECT_EQ(MathUtil::RandomFromRange(-2, 2, 7), 0);
    for (std::uint32_t v : {0u, 1u, 77u, 4294967295u}) EXPECT_EQ(MathUtil::RandomFromRange(5, 5, v), 5);
    // The remainder must be taken on the unsigned value, which gives 3. Converted to int first,
    // the draw would be -1 and could land below min.
    EXPECT_EQ(MathUtil::RandomFromRange(0, 10, 4294967295u), static_cast<int>(4294967295ll % 11));
    EXPECT_EQ(MathUtil::RandomFromRange(3, 2, 9), 3); // an empty span is not divided by
}

TEST(MathUtil, DrawsGoThroughTheGlobalGenerator) {
    auto script = std::make_shared<ScriptedRandom>();
    // While this scope lives, draws made inside MathUtil take their numbers from the script, in
    // the order they were queued.
    Random::ScopedGlobal scope(script);
    script->Ints({0, 1});
    EXPECT_EQ(MathUtil::RandomSign(), 1.0f);
    EXPECT_EQ(MathUtil::RandomSign(), -1.0f);
    // The sign comes from an integer draw over 0 to 2 with the upper end excluded: 0 gives plus
    // and 1 gives minus.
    EXPECT_EQ(script->IntCalls()[0], std::make_pair(0, 2));

    // SampleDiscreteDistribution draws over [0, sum - 1).
    script->Ints({0, 4, 0});
    EXPECT_EQ(MathUtil::SampleDiscreteDistribution({3}), 0);
    // The scripted 4 passes over the zero weight and lands in the 5 at index 1.
    EXPECT_EQ(MathUtil::SampleDiscreteDistribution({0, 5}), 1);
    EXPECT_EQ(MathUtil::SampleDiscreteDistribution({1, 1}), 0);
    EXPECT_EQ(script->IntCalls().back(), std::make_pair(0, 1));
    LogCapture log;
    // No weights means no index to return, so the answer is -1 with a single error.
    EXPECT_EQ(MathUtil::SampleDiscreteDistribution({}), -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    script->Floats({1.0f, 0.25f});
    EXPECT_NEAR(MathUtil::SampleNormalDistributionBoxMuller(10, 2), 10.0f, 1e-5f); // ln 1 = 0
    // A first draw of 0 would put ln 0, minus infinity, into the formula; the sample must still
    // come out finite.
    script->Floats({0.0f, 0.25f});
    EXPECT_TRUE(std::isfinite(MathUtil::SampleNormalDistributionBoxMuller(0, 1)));
}

TEST(MathUtil, RandomSubSet) {
    std::vector<int> list{1, 2, 3, 4, 5};
    EXPECT_EQ(MathUtil::GetRandomSubSet(list, 5), list);
    EXPECT_TRUE(MathUtil::GetRandomSubSet(list, 0).empty());
    // A fixed seed keeps the 50 rounds the same on each run.
    Random::SeedGlobal(5);
    for (int i = 0; i < 50; ++i) {
        auto subset = MathUtil::GetRandomSubSet(list, 3);
        ASSERT_EQ(subset.size(), 3u);
        // The list is sorted, so comparing values compares indices. Strictly falling values also
        // prove that no element was picked twice.
        EXPECT_GT(subset[0], subset[1]); // descending index order
        EXPECT_GT(subset[1], subset[2]);
    }
}

TEST(MathUtil, GrowthSums) {
    // Sums count terms of a geometric series: 10 + 20 + 40 = 70. No terms give 0.
    EXPECT_DOUBLE_EQ(MathUtil::PowDoubles(10, 2, 3), 70);
    EXPECT_DOUBLE_EQ(MathUtil::PowDoubles(10, 2, 0), 0);
    // With a ratio of 1 the closed form of the series divides 0 by 0, and the double version
    // passes that on as NaN.
    EXPECT_TRUE(std::isnan(MathUtil::PowDoubles(10, 1, 3)));

    auto d = MathUtil::PowDecimals(10, 2, 3);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ToString(), "70");
    // The ratio is parsed from text because a double cannot hold 1.1 exactly; the sum 100 + 110 is
    // then compared without tolerance.
    auto frac = MathUtil::PowDecimals(100, *platform::Decimal::Parse("1.1"), 2);
    ASSERT_TRUE(frac);
    EXPECT_EQ(*frac, platform::Decimal(210));
    LogCapture log;
    // The decimal version returns no value and logs one error instead of giving NaN. The next call
    // fails the same way because its terms grow to an order of 1e58.
    EXPECT_FALSE(MathUtil::PowDecimals(10, 1, 3));
    EXPECT_FALSE(MathUtil::PowDecimals(10, 1000, 20));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST(MathUtil, IntegersAndRounding) {
    EXPECT_EQ(MathUtil::BinomialCoefficient(5, 2), 10u);
    EXPECT_EQ(MathUtil::BinomialCoefficient(2, 5), 0u);
    EXPECT_EQ(MathUtil::UpperPowerOfTwo(5), 8u);
    EXPECT_EQ(MathUtil::UpperPowerOfTwo(8), 8u);
    EXPECT_EQ(MathUtil::UpperPowerOfTwo(0), 0u);
    // The next power of two would be 2^32, which does not fit in 32 bits, so the result is 0.
    EXPECT_EQ(MathUtil::UpperPowerOfTwo(0x80000001u), 0u);
    EXPECT_EQ(MathUtil::LowerPowerOfTwo(5), 4u);
    EXPECT_EQ(MathUtil::LowerPowerOfTwo(0), 0u);
    EXPECT_FLOAT_EQ(MathUtil::RoundToNumDecimals(2.345f, 1), 2.3f);
    // A tie goes to the even neighbour: 2.5 becomes 2, not 3.
    EXPECT_FLOAT_EQ(MathUtil::RoundToNumDecimals(2.5f, 0), 2.0f);
    EXPECT_DOUBLE_EQ(MathUtil::RoundToSignificantDigits(123456, 2), 120000);
    // Zero has no leading digit to count from and must still give 0 rather than NaN.
    EXPECT_DOUBLE_EQ(MathUtil::RoundToSignificantDigits(0, 2), 0);
}

TEST(MathUtil, Aggregates) {
    std::vector<int> v{3, 1, 2};
    auto id = [](int x) { return x; };
    auto half = [](int x) { return x * 0.5f; };
    EXPECT_FLOAT_EQ(MathUtil::Average(v, id), 2.0f);
    EXPECT_EQ(MathUtil::FindMax(v, id), 3);
    EXPECT_EQ(MathUtil::FindMin(v, id), 1);
    EXPECT_FLOAT_EQ(MathUtil::FindMax(v, half), 1.5f);
    std::vector<int> none;
    EXPECT_EQ(MathUtil::Average(none, id), 0.0f);
    // An int cannot express "no value", so an empty list gives 0, while the float selector on the
    // next line gives NaN.
    EXPECT_EQ(MathUtil::FindMax(none, id), 0);
    EXPECT_TRUE(std::isnan(MathUtil::FindMin(none, half)));
    // The NaN sits between 3 and 2 in the list. Comparisons with NaN are false, so it must neither
    // replace the 3 nor hide it.
    auto nanAt1 = [](int x) { return x == 1 ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(x); };
    EXPECT_FLOAT_EQ(MathUtil::FindMax(v, nanAt1), 3.0f);
}

TEST(MathUtil, Chunks) {
    // The leftover 9 shows that old contents are replaced, not appended to.
    std::vector<int> out{9};
    MathUtil::DistributeValuesIntoChunksInt(10, 3, out);
    // Each chunk gets 10 / 3 = 3 and the last also takes the remainder, so the sum is kept.
    // Division truncates toward zero, which gives -3, -3, -4 for -10.
    EXPECT_EQ(out, (std::vector<int>{3, 3, 4}));
    MathUtil::DistributeValuesIntoChunksInt(-10, 3, out);
    EXPECT_EQ(out, (std::vector<int>{-3, -3, -4}));
    // Zero chunks leave the output as the previous call filled it.
    MathUtil::DistributeValuesIntoChunksInt(10, 0, out);
    EXPECT_EQ(out, (std::vector<int>{-3, -3, -4}));
    std::vector<double> d;
    MathUtil::DistributeValuesIntoChunksDouble(10, 4, d);
    // The share of 2.5 is cut to a whole 2, and the last chunk takes 10 - 3 * 2 = 4.
    EXPECT_EQ(d, (std::vector<double>{2, 2, 2, 4}));
}

TEST(MathUtil, Geometry) {
    float r1 = 7, r2 = 7;
    EXPECT_FALSE(MathUtil::QuadraticRoots(1, 0, 1, r1, r2));
    // Without real roots the outputs are not written, so r1 keeps its 7.
    EXPECT_EQ(r1, 7);
    EXPECT_TRUE(MathUtil::QuadraticRoots(1, -3, 2, r1, r2));
    EXPECT_FLOAT_EQ(r1, 1);
    EXPECT_FLOAT_EQ(r2, 2);
    // The results are distances along the direction from the start point: from x = -5 the line
    // meets the unit circle at -1 and 1, which is 4 and 6 away.
    EXPECT_TRUE(MathUtil::CircleLineIntersections(Vector2(-5, 0), Vector2(1, 0), Vector2(0, 0), 1, r1, r2));
    EXPECT_FLOAT_EQ(r1, 4);
    EXPECT_FLOAT_EQ(r2, 6);
    // The offset from the pivot is (1, 0, 0); a quarter turn about y makes it (0, 0, -1), and
    // adding the pivot back gives (1, 0, 0).
    ExpectNear(MathUtil::RotatePointAroundPivot(Vector3(2, 0, 1), Vector3(1, 0, 1), Vector3(0, 90, 0)),
               Vector3(1, 0, 0));
    // The columns are the images of the axes. The function swaps y and z, so the y axis lands on z
    // and puts the 1 in row 2, column 1.
    Matrix4x4 m = MathUtil::MatrixFromFunction([](Vector3 v) { return Vector3(2 * v.x, v.z, v.y); });
    EXPECT_EQ(m.GetColumn(0), Vector4(2, 0, 0, 0));
    EXPECT_EQ(m.GetColumn(1), Vector4(0, 0, 1, 0));
    EXPECT_EQ(m.GetColumn(3), Vector4(0, 0, 0, 1));
    EXPECT_EQ(m(2, 1), 1);
    Quaternion q{0, 0, 0, 2};
    MathUtil::Normalize(q);
    EXPECT_EQ(q, Quaternion(0, 0, 0, 1));
    // A length this close to 1 counts as normalized, so the quaternion is left exactly as it was.
    Quaternion near{0, 0, 0, 1.00001f};
    MathUtil::Normalize(near);
    EXPECT_EQ(near.w, 1.00001f);
}

TEST(DoubleUtils, OverflowClamping) {
    using Pellworks::DoubleUtils;
    const double max = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    {
        LogCapture log;
        // Finite inputs whose result overflows are clamped to the largest double of the same sign,
        // without a log line.
        EXPECT_EQ(DoubleUtils::OverflowCheckedMultiplication(max, 2), max);
        EXPECT_EQ(DoubleUtils::OverflowCheckedAddition(-max, -max), -max);
        EXPECT_TRUE(log.Lines().empty());
    }
    LogCapture log;
    // An infinite input is clamped too, but this time it is reported.
    EXPECT_EQ(DoubleUtils::OverflowCheckedAddition(inf, 1), max);
    EXPECT_TRUE(
        log.Contains("DoubleUtils : OverflowCheckedAddition - One of the passed values is infinity!! in_a - "
                     "Infinity - in_b - 1"));
    EXPECT_EQ(DoubleUtils::OverflowCheckedMultiplication(2, -inf), -max);
    EXPECT_TRUE(log.Contains("DoubleUtils : OverflowCheckedMultiplication - One of the passed values is infinity!! "));
    // Opposite infinities add up to NaN, which has no bound to be clamped to and comes through.
    EXPECT_TRUE(std::isnan(DoubleUtils::OverflowCheckedAddition(inf, -inf)));
    EXPECT_TRUE(DoubleUtils::ApproximateEquals(0.5, 0.5));
    // The difference of two equal infinities is NaN, which is never within a tolerance, so they do
    // not compare as equal.
    EXPECT_FALSE(DoubleUtils::ApproximateEquals(inf, inf));
    EXPECT_FALSE(DoubleUtils::ApproximateEquals(1.0, 1.0 + 1e-15));
}

TEST(VectorExtensions, GroundPlane) {
    // Turning from forward (z) to right (x) counts as positive, which is clockwise seen from
    // above.
    EXPECT_FLOAT_EQ(Vector3Extensions::SignedAngle(Vector3(0, 0, 1), Vector3(1, 0, 0)), 90);
    EXPECT_FLOAT_EQ(Vector3Extensions::SignedAngle(Vector3(1, 0, 0), Vector3(0, 0, 1)), -90);
    EXPECT_EQ(Vector3Extensions::ToXzVector3(Vector3(1, 2, 3)), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3Extensions::ToXzVector2(Vector3(1, 2, 3)), Vector2(1, 3));
    EXPECT_FLOAT_EQ(Vector3Extensions::XzDistanceTo(Vector3(0, 5, 0), Vector3(3, -1, 4)), 5);
    ExpectNear(Vector3Extensions::XzVector3DirectionTo(Vector3(0, 5, 0), Vector3(3, -1, 4)), Vector3(0.6f, 0, 0.8f));
    // The points differ only in height, so there is no ground direction, and the result is zero
    // instead of a division by a zero length.
    EXPECT_EQ(Vector3Extensions::XzVector3DirectionTo(Vector3(1, 0, 1), Vector3(1, 9, 1)), Vector3());
    Vector2 r = Vector2Extensions::Rotate(Vector2(1, 0), 90);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);

    Quaternion self = Quaternion::Euler(0, 30, 0);
    // With both points the same there is nothing to face, so the rotation stays, whatever the
    // fraction.
    Quaternion same = QuaternionExtensions::RotateTowardsPoint(self, Vector3(1, 1, 1), Vector3(1, 1, 1), 0.7f);
    EXPECT_NEAR(Quaternion::Angle(same, self), 0, 1e-3f);
    // Fractions are limited to 0..1: 5 turns all the way to the target without overshooting, and
    // -1 below does not turn at all.
    Quaternion full = QuaternionExtensions::RotateTowardsPoint(self, Vector3(), Vector3(1, 0, 0), 5.0f);
    ExpectNear(full * Vector3::Forward(), Vector3(1, 0, 0), 1e-4f);
    Quaternion none = QuaternionExtensions::RotateTowardsPoint(self, Vector3(), Vector3(1, 0, 0), -1.0f);
    ExpectNear(none * Vector3::Forward(), self * Vector3::Forward(), 1e-4f);
}

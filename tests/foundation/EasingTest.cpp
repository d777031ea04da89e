/*
 * Compares the float easing functions with reference formulas written independently in double
 * precision. Curves() holds one entry for each enumerator, in enumeration order, and both the
 * closed-form test and the end-point test walk that table. The remaining tests cover what the
 * table cannot: values outside the enumeration, the size of the overshoot and the limits put on
 * extra parameters. Adding an enumerator means adding its row at the same position and raising the
 * expected count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "foundation/tweens_and_curves/Easing.h"

namespace {

using F = Easing::Function;
constexpr double kPi = 3.14159265358979323846;

// Four parabolas with the same steepness, each reaching 1 where the next begins. 7.5625 is (11/4)
// squared, so the first gives 7.5625 * (4/11)^2 = 1 at its end; the second dips to 0.75 at 6/11
// and is back at 0.25 + 0.75 = 1 at 8/11.
double Bounce(double v) {
    const double k = 7.5625;
    if (v < 4.0 / 11) return k * v * v;
    if (v < 8.0 / 11) return k * (v - 6.0 / 11) * (v - 6.0 / 11) + 0.75;
    if (v < 10.0 / 11) return k * (v - 9.0 / 11) * (v - 9.0 / 11) + 0.9375;
    return k * (v - 10.5 / 11) * (v - 10.5 / 11) + 0.984375;
}

// A reference row: the enumerator under test, a label for failure messages and the expected
// formula.
struct Curve {
    F function;
    const char* name;
    std::function<double(double)> closedForm;
};

// Built once, on the first call, and shared by reference afterwards. The row order is part of the
// contract, because the test compares each index with the enumerator's value.
const std::vector<Curve>& Curves() {
    static const std::vector<Curve> curves = {
        {F::LINEAR, "LINEAR", [](double v) { return v; }},
        {F::SMOOTHSTEP, "SMOOTHSTEP", [](double v) { return v * v * (3 - 2 * v); }},
        {F::IN_QUAD, "IN_QUAD", [](double v) { return std::pow(v, 2); }},
        {F::OUT_QUAD, "OUT_QUAD", [](double v) { return 1 - std::pow(1 - v, 2); }},
        {F::IN_CUBIC, "IN_CUBIC", [](double v) { return std::pow(v, 3); }},
        {F::OUT_CUBIC, "OUT_CUBIC", [](double v) { return 1 - std::pow(1 - v, 3); }},
        {F::IN_QUART, "IN_QUART", [](double v) { return std::pow(v, 4); }},
        {F::OUT_QUART, "OUT_QUART", [](double v) { return 1 - std::pow(1 - v, 4); }},
        {F::IN_QUINT, "IN_QUINT", [](double v) { return std::pow(v, 5); }},
        {F::OUT_QUINT, "OUT_QUINT", [](double v) { return 1 - std::pow(1 - v, 5); }},
        {F::SIN, "SIN", [](double v) { return std::sin(v * kPi / 2); }},
        {F::INV_SIN, "INV_SIN", [](double v) { return 1 - std::sin(v * kPi / 2); }},
        {F::WEIGHTED_AVERAGE, "WEIGHTED_AVERAGE", [](double v) { return (v + 1) / 2; }},
        {F::OVERSHOOT, "OVERSHOOT", [](double v) { return 2 * v * v - v * v * v; }},
        {F::OUT_BACK, "OUT_BACK",
         [](double v) {
             // Shifted so that the curve ends at w = 0, where the result is 1. At v = 0.5, w is
             // -0.5 and the result is 0.25 * 0.35079 + 1, about 1.088, already above the target.
             double w = v - 1;
             return w * w * (2.70158 * w + 1.70158) + 1;
         }},
        {F::OUT_BOUNCE, "OUT_BOUNCE", Bounce},
        {F::IN_BACK, "IN_BACK", [](double v) { return v * v * (2.70158 * v - 1.70158); }},
        {F::IN_OUT_BACK, "IN_OUT_BACK",
         [](double v) {
             // Doubling v lets each half use a full unit of t. At v = 0.25, t is 0.5 and the
             // result is about -0.1, below the start.
             double t = 2 * v;
             if (t < 1) return 0.5 * t * t * (3.5949094 * t - 2.5949094);
             // In the second half w runs from -1 to 0; the + 2 inside, halved, lifts the end to 1.
             double w = t - 2;
             return 0.5 * (w * w * (3.5949094 * w + 2.5949094) + 2);
         }},
        {F::OUT_ELASTIC, "OUT_ELASTIC",
         [](double v) {
             // The ends are returned directly because the formula misses 1 at v = 1: it leaves
             // 2^-10 * 0.5, about 0.0005, which is more than the tolerance of the comparison.
             if (v == 0 || v == 1) return v;
             return std::pow(2.0, -10 * v) * std::sin((v - 0.075) * 2 * kPi / 0.3) + 1;
         }},
        {F::IN_EXPO, "IN_EXPO", [](double v) { return v == 0 ? 0.0 : std::pow(2.0, 10 * (v - 1)); }},
        {F::OUT_EXPO, "OUT_EXPO", [](double v) { return v == 1 ? 1.0 : 1 - std::pow(2.0, -10 * v); }},
    };
    return curves;
}

TEST(EasingTest, TwentyOneCurvesMatchTheirClosedForms) {
    ASSERT_EQ(Curves().size(), 21u);
    const float points[] = {0.0f, 0.1f, 0.25f, 0.3f, 0.5f, 0.6f, 0.75f, 0.8f, 0.95f, 1.0f};
    for (size_t i = 0; i < Curves().size(); ++i) {
        const Curve& c = Curves()[i];
        EXPECT_EQ(static_cast<int>(c.function), static_cast<int>(i)) << c.name;
        // The closed form receives the same float widened to double, so rounding of the input does
        // not count as a difference.
        for (float v : points)
            EXPECT_NEAR(Easing::Apply(v, c.function), c.closedForm(v), 2e-5) << c.name << " at " << v;
    }
}

TEST(EasingTest, EndPoints) {
    for (const Curve& c : Curves()) {
        // These two do not run from 0 to 1: one starts at 0.5 and the other falls from 1 to 0.
        // Their ends are checked separately below.
        if (c.function == F::WEIGHTED_AVERAGE || c.function == F::INV_SIN) continue;
        EXPECT_NEAR(Easing::Apply(0.0f, c.function), 0.0f, 1e-3) << c.name; // IN_EXPO is 0 exactly
        EXPECT_NEAR(Easing::Apply(1.0f, c.function), 1.0f, 1e-5) << c.name;
    }
    EXPECT_EQ(Easing::Apply(0.0f, F::WEIGHTED_AVERAGE), 0.5f);
    EXPECT_EQ(Easing::Apply(1.0f, F::WEIGHTED_AVERAGE), 1.0f);
    EXPECT_EQ(Easing::Apply(0.0f, F::INV_SIN), 1.0f);
    EXPECT_NEAR(Easing::Apply(1.0f, F::INV_SIN), 0.0f, 1e-7);
    // Exact where the curves special-case their ends.
    EXPECT_EQ(Easing::Apply(0.0f, F::OUT_ELASTIC), 0.0f);
    EXPECT_EQ(Easing::Apply(1.0f, F::OUT_ELASTIC), 1.0f);
    EXPECT_EQ(Easing::Apply(0.0f, F::IN_EXPO), 0.0f);
    EXPECT_EQ(Easing::Apply(1.0f, F::OUT_EXPO), 1.0f);
}

TEST(EasingTest, FunctionOutsideTheEnumerationGivesZero) {
    // Enumerators run from 0 to 20, so 21 and -1 are the nearest values outside on either side.
    EXPECT_EQ(Easing::Apply(0.5f, static_cast<F>(21)), 0.0f);
    EXPECT_EQ(Easing::Apply(0.5f, static_cast<F>(-1)), 0.0f);
}

TEST(EasingTest, BackCurvesOvershoot) {
    float peak = 0, peakAt = 0;
    // Steps of 0.001 are much finer than the 0.02 allowed for the position of the peak.
    for (int i = 0; i <= 1000; ++i) {
        float v = i / 1000.0f, e = Easing::Apply(v, F::OUT_BACK);
        if (e > peak) {
            peak = e;
            peakAt = v;
        }
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_NEAR(peakAt, 0.58f, 0.02f);
    // 0.09 * (2.70158 * 0.3 - 1.70158) is about -0.08, so this curve first moves backwards.
    EXPECT_LT(Easing::Apply(0.3f, F::IN_BACK), 0.0f);
}

TEST(EasingTest, ParameterisedCurves) {
    // The second argument counts how often the curve is applied to its own result; 0 is raised to
    // 1.
    EXPECT_EQ(Easing::Smoothstep(0.3f, 0), Easing::Smoothstep(0.3f, 1));
    float five = 0.3f;
    // The expected value for 9 is five passes, the upper limit. The first pass takes 0.3 to 0.09 *
    // 2.4 = 0.216.
    for (int i = 0; i < 5; ++i) five = five * five * (3 - 2 * five);
    EXPECT_FLOAT_EQ(Easing::Smoothstep(0.3f, 9), five);
    EXPECT_FLOAT_EQ(Easing::WeightedAverage(0.0f, 1), 0.5f);  // factor clamped to 2
    EXPECT_FLOAT_EQ(Easing::WeightedAverage(0.0f, 10), 0.2f); // clamped to 5
    // The negative factor is raised to 0.01, giving 1.01 * v^2 - 0.01 * v^3.
    EXPECT_FLOAT_EQ(Easing::Overshoot(0.5f, -3.0f), 0.25f * 1.01f - 0.125f * 0.01f);
    // An argument of 1 is replaced by 1.70158; used as it stands, it would give 1.0 here and not
    // about 1.088.
    EXPECT_FLOAT_EQ(Easing::OutBack(0.5f, 1.0f), Easing::Apply(0.5f, F::OUT_BACK));
    EXPECT_FLOAT_EQ(Easing::OutBack(0.5f, 3.0f), 0.25f * (3.0f - 0.5f * 4.0f) + 1.0f);
    // The factor is first multiplied by 1.525, so 2 becomes 3.05. With t = 0.5 the result is 0.125
    // * (2.025 - 3.05), about -0.128.
    EXPECT_FLOAT_EQ(Easing::InOutBack(0.25f, 2.0f), 0.5f * 0.25f * (4.05f * 0.5f - 3.05f));
    // Amplitude above 1 and a period of 0 (taken as 0.3).
    const double a = 2, p = 0.3, s = p / (2 * kPi) * std::asin(1 / a);
    // Here s is 0.3 / (2 * pi) * (pi / 6) = 0.025, so the sine is taken at 0.175 / 0.3 of a turn,
    // 210 degrees, and is -0.5. The result is 2 * 0.25 * -0.5 + 1 = 0.75.
    EXPECT_NEAR(Easing::OutElastic(0.2f, 2.0f, 0.0f), a * std::pow(2.0, -2) * std::sin((0.2 - s) * 2 * kPi / p) + 1,
                1e-5);
    // No clamping: the formula is extrapolated.
    EXPECT_FLOAT_EQ(Easing::Apply(2.0f, F::IN_QUAD), 4.0f);
}

} // namespace

// Exact shape tests with values worked out by hand.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"

using namespace engine;

namespace {

// A capsule of radius 0.3 whose lower sphere centre is 0.8 above the ground (y = 0): total
// height 2, middle at 1.5.
Shape Body(float x, float z) { return Shape::Capsule({x, 1.5f, z}, 0.3f, 0.7f); }
// The same capsule with its foot on the ground.
Shape Standing(float x, float z) { return Shape::Capsule({x, 1.0f, z}, 0.3f, 0.7f); }

// As a half extent it makes a box endless along that axis. With 0 for the height such a box is a
// ground plane.
const float kInf = INFINITY;

// One pair of shapes and whether they touch. A box is given by its centre and half extents, and
// its last two numbers are the sine and cosine of its turn about the vertical axis. They need not
// be of unit length: (1, 1) is 45 degrees and (1, 0) is 90.
struct OverlapCase {
    const char* name;
    Shape a, b;
    bool touch;
};

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Asks in both orders, because the answer may not depend on which shape comes first even when the
// two are of different kinds.
TEST_P(ShapeOverlap, MatchesHandWorkedDistances) {
    const auto& c = GetParam();
    EXPECT_EQ(Shape::Overlap(c.a, c.b), c.touch) << c.name;
    EXPECT_EQ(Shape::Overlap(c.b, c.a), c.touch) << c.name << " (swapped)";
}

// Most rows come in pairs just inside and just outside the worked value. The turned cube's corner
// is at 1.4142, so a sphere at 1.5 needs a radius of 0.0858: 0.09 touches and 0.08 does not.
// Likewise a neighbour centred at 2.4 has its face at 1.4, within the corner's reach, and one at
// 2.45 has it at 1.45, beyond it.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeOverlap,
    ::testing::Values(
        // sqrt(1.3^2 - 0.8^2) = 1.0247: a flat test would reach 1.3.
        OverlapCase{"foot sphere reaches body at 1.02", Shape::Sphere({1.02f, 0, 0}, 1), Body(0, 0), true},
        OverlapCase{"foot sphere misses body at 1.03", Shape::Sphere({1.03f, 0, 0}, 1), Body(0, 0), false},
        OverlapCase{"foot sphere misses body at 1.2 (a circle test would hit)", Shape::Sphere({0, 0, 1.2f}, 1),
                    Body(0, 0), false},
        OverlapCase{"sphere level with the segment: 1.29 reaches", Shape::Sphere({1.29f, 1.5f, 0}, 1), Body(0, 0),
                    true},
        OverlapCase{"sphere 1.31 above the head's centre", Shape::Sphere({0, 3.51f, 0}, 1.0f), Body(0, 0), false},
        OverlapCase{"sphere touching the head", Shape::Sphere({0, 2.99f, 0}, 0.8f), Body(0, 0), true},
        OverlapCase{"spheres 2.99 apart, radii 1 and 2", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2.99f, 0, 0}, 2),
                    true},
        OverlapCase{"spheres 3.01 apart, radii 1 and 2", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({0, 3.01f, 0}, 2),
                    false},
        // Two bodies at the same height: 0.6 apart horizontally touch.
        OverlapCase{"bodies side by side 0.59", Body(0, 0), Body(0.59f, 0), true},
        OverlapCase{"bodies side by side 0.61", Body(0, 0), Body(0, 0.61f), false},
        // One body 2.3 higher: segments 0.9 apart vertically, so 0.6 reach is gone entirely.
        OverlapCase{"body far above another", Body(0, 0), Shape::Capsule({0, 3.8f, 0}, 0.3f, 0.7f), false},
        // 1.9 higher: vertical gap 0.5 between segments, reach sqrt(0.36 - 0.25) = 0.3317.
        OverlapCase{"stacked bodies offset 0.33", Body(0, 0), Shape::Capsule({0.33f, 3.4f, 0}, 0.3f, 0.7f), true},
        OverlapCase{"stacked bodies offset 0.34", Body(0, 0), Shape::Capsule({0.34f, 3.4f, 0}, 0.3f, 0.7f), false},
        // Unit cube at the origin: the corner (1, 1) is sqrt(2) from (2, 2).
        OverlapCase{"sphere near a box corner, inside reach", Shape::Sphere({2, 2, 0}, 1.42f),
                    Shape::Box({0, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"sphere near a box corner, short", Shape::Sphere({2, 2, 0}, 1.41f),
                    Shape::Box({0, 0, 0}, {1, 1, 1}), false},
        OverlapCase{"sphere inside a box", Shape::Sphere({0.2f, 0.1f, 0}, 0.1f), Shape::Box({0, 0, 0}, {1, 1, 1}),
                    true},
        // Turned 45 degrees, the cube's corner reaches x = sqrt(2) = 1.4142.
        OverlapCase{"sphere near a turned box's corner", Shape::Sphere({1.5f, 0, 0}, 0.09f),
                    Shape::Box({0, 0, 0}, {1, 1, 1}, 1, 1), true},
        OverlapCase{"sphere short of a turned box's corner", Shape::Sphere({1.5f, 0, 0}, 0.08f),
                    Shape::Box({0, 0, 0}, {1, 1, 1}, 1, 1), false},
        OverlapCase{"sphere beside an unturned box", Shape::Sphere({1.5f, 0, 0}, 0.49f),
                    Shape::Box({0, 0, 0}, {1, 1, 1}), false},
        // A body standing on a box top touches it; one a hair above does not.
        OverlapCase{"body standing on a box", Standing(0, 0), Shape::Box({0, -0.5f, 0}, {1, 0.5f, 1}), true},
        OverlapCase{"body just above a box", Standing(0, 0), Shape::Box({0, -0.51f, 0}, {1, 0.5f, 1}), false},
        // Beside a wall at x >= 1: the axis must come within 0.3.
        OverlapCase{"body at 0.71 from a wall", Body(0.29f, 0), Shape::Box({2, 1, 0}, {1, 1, 5}), false},
        OverlapCase{"body at 0.29 from a wall", Body(0.71f, 0), Shape::Box({2, 1, 0}, {1, 1, 5}), true},
        // Past the wall's edge (x 1..3, z -5..5) diagonally: corner (1, 5) to (0.8, 5.2) is 0.283.
        OverlapCase{"body by a wall's corner", Body(0.8f, 5.2f), Shape::Box({2, 1, 0}, {1, 1, 5}), true},
        OverlapCase{"body off a wall's corner", Body(0.78f, 5.22f), Shape::Box({2, 1, 0}, {1, 1, 5}), false},
        // Boxes: two unit cubes side by side, one turned 45 degrees (reaching 1.414).
        OverlapCase{"turned box reaches its neighbour", Shape::Box({0, 0, 0}, {1, 1, 1}, 1, 1),
                    Shape::Box({2.4f, 0, 0}, {1, 1, 1}), true},
        OverlapCase{"turned box short of its neighbour", Shape::Box({0, 0, 0}, {1, 1, 1}, 1, 1),
                    Shape::Box({2.45f, 0, 0}, {1, 1, 1}), false},
        OverlapCase{"boxes apart in height", Shape::Box({0, 0, 0}, {1, 1, 1}), Shape::Box({0, 2.01f, 0}, {1, 1, 1}),
                    false},
        // Ground regions: flat boxes.
        OverlapCase{"sphere resting on a ground region", Shape::Sphere({0, 0.5f, 0}, 0.5f),
                    Shape::Box({0, 0, 0}, {2, 0, 2}), true},
        OverlapCase{"sphere over a gap beside a region", Shape::Sphere({2.6f, 0.5f, 0}, 0.55f),
                    Shape::Box({0, 0, 0}, {2, 0, 2}), false},
        OverlapCase{"sphere on an endless plane far out", Shape::Sphere({1e4f, 0.4f, -1e4f}, 0.5f),
                    Shape::Box({0, 0, 0}, {kInf, 0, kInf}), true},
        OverlapCase{"body on an endless turned plane", Standing(-500, 300),
                    Shape::Box({0, 0, 0}, {kInf, 0, kInf}, 1, 2), true}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest takes only letters, digits and underscores in these names, and they must be
        // unique, so two rows may not differ in punctuation alone. The cast to unsigned char is
        // needed because isalnum is undefined for negative values.
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// One cast and where it should enter. With no distance the cast must miss, and the normal in that
// row is not looked at.
struct CastCase {
    const char* name;
    Shape shape;
    Vector3 origin, direction;
    // How far the shape is grown before the ray is cast at it. Casting a ray at a shape grown by
    // 0.5 is the same as sweeping a sphere of radius 0.5 at the shape itself.
    float grow;
    // False for the plain rays, which pass out of a shape they start in, and true for the sphere
    // casts, which report it at distance 0.
    bool startInsideHits;
    std::optional<float> distance; // none: no hit
    Vector3 normal;
};

class ShapeCast : public ::testing::TestWithParam<CastCase> {};

TEST_P(ShapeCast, EntersWhereWorkedOut) {
    const auto& c = GetParam();
    // Rows may give a direction of any length. It is made unit length here, so the distances are
    // in world units: the slanted ray (1, -1, 0) from height 3 travels 3 * sqrt(2) = 4.243.
    auto hit = c.shape.Cast(c.origin, c.direction.Normalized(), c.grow, 100.0f, c.startInsideHits);
    // Has to stop the test on a mismatch, since the lines below read both values. When both are
    // empty the row has passed and there is nothing left to compare.
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.name;
    if (!hit) return;
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f) << c.name;
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f) << c.name;
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f) << c.name;
    EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f) << c.name;
}

// Either part of a unit direction at 45 degrees, used for the normals of turned faces and corners.
const float kS = std::sqrt(0.5f);

// In the row with the turned box the ray runs straight into an upright edge where two faces meet
// at the same distance, and the expected normal is that of the face towards +z. In the last row
// the sphere passes 0.3 above the strip with a reach of 0.5, so it is stopped sqrt(0.25 - 0.09) =
// 0.4 before the edge at z = 1, with the normal (0, 0.3, 0.4) / 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeCast,
    ::testing::Values(
        CastCase{"ray at a sphere", Shape::Sphere({0, 0, 5}, 1), {0, 0, 0}, {0, 0, 1}, 0, false, 4.0f, {0, 0, -1}},
        CastCase{"ray past a sphere", Shape::Sphere({0, 1.01f, 5}, 1), {0, 0, 0}, {0, 0, 1}, 0, false, {}, {}},
        CastCase{"ray from inside a sphere", Shape::Sphere({0, 0, 0}, 1), {0, 0, 0}, {0, 0, 1}, 0, false, {}, {}},
        CastCase{"ray at a sphere behind", Shape::Sphere({0, 0, -5}, 1), {0, 0, 0}, {0, 0, 1}, 0, false, {}, {}},
        CastCase{"ray at a body's side", Body(0, 0), {-5, 1.5f, 0}, {1, 0, 0}, 0, false, 4.7f, {-1, 0, 0}},
        CastCase{"ray down onto a body's head", Body(0, 0), {0, 10, 0}, {0, -1, 0}, 0, false, 7.5f, {0, 1, 0}},
        // Down the axis 0.2 off: the head sphere is hit at 2.2 + sqrt(0.09 - 0.04) = 2.4236.
        CastCase{"ray down beside a body's axis",
                 Body(0.2f, 0),
                 {0, 10, 0},
                 {0, -1, 0},
                 0,
                 false,
                 10 - 2.42361f,
                 {-0.2f / 0.3f, std::sqrt(0.05f) / 0.3f, 0}},
        CastCase{"ray from inside a body", Body(0, 0), {0, 1, 0}, {1, 0, 0}, 0, false, {}, {}},
        CastCase{
            "ray at a box face", Shape::Box({0, 0, 0}, {1, 1, 1}), {0, 0, -5}, {0, 0, 1}, 0, false, 4.0f, {0, 0, -1}},
        CastCase{"ray at a turned box's edge",
                 Shape::Box({0, 0, 0}, {1, 1, 1}, 1, 1),
                 {-5, 0, 0},
                 {1, 0, 0},
                 0,
                 false,
                 5 - std::sqrt(2.0f),
                 {-kS, 0, kS}},
        // Rays parallel to a box's faces: along one, just off it, with negative zero parts, from
        // on a face, and by endless sides.
        CastCase{"ray along a box's top face",
                 Shape::Box({0, 0, 0}, {1, 1, 1}),
                 {-5, 1, 0},
                 {1, 0, 0},
                 0,
                 false,
                 4.0f,
                 {-1, 0, 0}},
        CastCase{"ray just over a box's top face",
                 Shape::Box({0, 0, 0}, {1, 1, 1}),
                 {-5, 1.001f, 0},
                 {1, 0, 0},
                 0,
                 false,
                 {},
                 {}},
        CastCase{"ray with negative zero parts",
                 Shape::Box({0, 0, 0}, {1, 1, 1}),
                 {0, 0, -5},
                 {-0.0f, -0.0f, 1},
                 0,
                 false,
                 4.0f,
                 {0, 0, -1}},
        CastCase{"ray from on a box's face",
                 Shape::Box({0, 0, 0}, {1, 1, 1}),
                 {0, 0, -1},
                 {0, 0, 1},
                 0,
                 false,
                 0.0f,
                 {0, 0, -1}},
        CastCase{"ray from inside an endless strip",
                 Shape::Box({0, 0, 0}, {kInf, 1, 1}),
                 {-5, 0, 0},
                 {1, 0, 0},
                 0,
                 false,
                 {},
                 {}},
        CastCase{"ray across an endless strip",
                 Shape::Box({0, 0, 0}, {kInf, 1, 1}),
                 {3, 0, -5},
                 {0, 0, 1},
                 0,
                 false,
                 4.0f,
                 {0, 0, -1}},
        CastCase{"ray beside an endless strip",
                 Shape::Box({0, 0, 0}, {kInf, 1, 1}),
                 {3, 1.5f, -5},
                 {0, 0, 1},
                 0,
                 false,
                 {},
                 {}},
        CastCase{"ray down onto a ground region",
                 Shape::Box({0, 2, 0}, {3, 0, 3}),
                 {1, 10, 1},
                 {0, -1, 0},
                 0,
                 false,
                 8.0f,
                 {0, 1, 0}},
        CastCase{"ray up into a ground region from below",
                 Shape::Box({0, 2, 0}, {3, 0, 3}),
                 {1, 0, 1},
                 {0, 1, 0},
                 0,
                 false,
                 2.0f,
                 {0, -1, 0}},
        CastCase{"ray down beside a ground region",
                 Shape::Box({0, 2, 0}, {3, 0, 3}),
                 {3.01f, 10, 0},
                 {0, -1, 0},
                 0,
                 false,
                 {},
                 {}},
        CastCase{"ray down onto an endless plane",
                 Shape::Box({0, -1, 0}, {kInf, 0, kInf}),
                 {40, 3, -70},
                 {0, -1, 0},
                 0,
                 false,
                 4.0f,
                 {0, 1, 0}},
        CastCase{"slanted ray onto an endless plane",
                 Shape::Box({0, 0, 0}, {kInf, 0, kInf}),
                 {0, 3, 0},
                 {1, -1, 0},
                 0,
                 false,
                 3 * std::sqrt(2.0f),
                 {0, 1, 0}},
        // Sphere casts (grown shapes).
        CastCase{
            "sphere cast at a sphere", Shape::Sphere({0, 0, 5}, 1), {0, 0, 0}, {0, 0, 1}, 0.5f, true, 3.5f, {0, 0, -1}},
        CastCase{"sphere cast starting in touch",
                 Shape::Sphere({0, 0, 1.4f}, 1),
                 {0, 0, 0},
                 {0, 0, 1},
                 0.5f,
                 true,
                 0.0f,
                 {0, 0, -1}},
        CastCase{"sphere cast at a body's side", Body(0, 0), {-5, 1, 0}, {1, 0, 0}, 1.0f, true, 3.7f, {-1, 0, 0}},
        // Along x at height 1.25 past the cube's top edge (x = -1, y = 1): reach 0.5 is met
        // 0.25 lower, sqrt(0.25 - 0.0625) = 0.4330 before the edge.
        CastCase{"sphere cast over a box's top edge",
                 Shape::Box({0, 0, 0}, {1, 1, 1}),
                 {-5, 1.25f, 0},
                 {1, 0, 0},
                 0.5f,
                 true,
                 5 - 1.43301f,
                 {-0.86603f, 0.5f, 0}},
        CastCase{"sphere cast clearing a box",
                 Shape::Box({0, 0, 0}, {1, 1, 1}),
                 {-5, 1.51f, 0},
                 {1, 0, 0},
                 0.5f,
                 true,
                 {},
                 {}},
        // Past the corner (-1, 1, 1) 0.25 higher and 0.25 aside: met sqrt(0.25 - 0.125) before it.
        CastCase{"sphere cast at a box's corner",
                 Shape::Box({0, 0, 0}, {1, 1, 1}),
                 {-5, 1.25f, 1.25f},
                 {1, 0, 0},
                 0.5f,
                 true,
                 5 - 1.35355f,
                 {-kS, 0.5f, 0.5f}},
        CastCase{"sphere cast down onto a ground plane",
                 Shape::Box({0, 0, 0}, {kInf, 0, kInf}),
                 {5, 4, 5},
                 {0, -1, 0},
                 0.5f,
                 true,
                 3.5f,
                 {0, 1, 0}},
        CastCase{"sphere cast along a strip's long edge",
                 Shape::Box({0, 0, 0}, {kInf, 0, 1}),
                 {3, 0.3f, 5},
                 {0, 0, -1},
                 0.5f,
                 true,
                 4 - 0.4f,
                 {0, 0.6f, 0.8f}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // The same renaming as for the overlap table, so these row names too must stay distinct
        // once their punctuation is gone.
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Casts against an independent answer: marching along the ray by the distance to the shape
// (never past it) until within a hair of the grown surface.
TEST(ShapeCastAgreement, GrownShapesMatchMarchingAlongTheRay) {
    // A fixed start value gives the same run of numbers each time, so a failing case can be found
    // again by its number.
    uint64_t state = 99;
    // Steps a 64-bit generator, relying on unsigned arithmetic to wrap, and takes its top 24 bits.
    // Divided by 2^24 they give a fraction from 0 to just under 1, and 24 bits are as many as a
    // float holds exactly.
    auto uniform = [&](float lo, float hi) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>((state >> 40) & 0xffffff) / 16777216.0f;
    };
    int hits = 0, misses = 0;
    for (int i = 0; i < 4000; ++i) {
        Shape shape;
        // Four kinds in turn: a turned box, a flat ground region, a strip endless in one direction
        // and a capsule. The turns are random pairs, which works because they need not be of unit
        // length.
        switch (i % 4) {
        case 0:
            shape = Shape::Box({uniform(-2, 2), uniform(-2, 2), uniform(-2, 2)},
                               {uniform(0, 2), uniform(0, 2), uniform(0, 2)}, uniform(-1, 1), uniform(-1, 1));
            break;
        case 1:
            shape = Shape::Box({0, uniform(-1, 1), 0}, {uniform(0.1f, 3), 0, uniform(0.1f, 3)}, uniform(-1, 1), 1);
            break;
        case 2: shape = Shape::Box({0, 0, 0}, {kInf, uniform(0, 1), uniform(0.1f, 2)}, uniform(-1, 1), 1); break;
        default:
            shape = Shape::Capsule({uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)}, uniform(0.1f, 1), uniform(0, 2));
        }
        // Starts anywhere within 6 and aims at a point within 2 of the middle, where the shapes
        // are, so that both hits and misses come up often.
        const Vector3 origin{uniform(-6, 6), uniform(-6, 6), uniform(-6, 6)};
        const Vector3 target{uniform(-2, 2), uniform(-2, 2), uniform(-2, 2)};
        const Vector3 dir = (target - origin).Normalized();
        // The first four of every eight cases are grown and the other four are plain rays, so each
        // of the four kinds is cast at both ways: case 1 is a grown ground region and case 5 a
        // plain ray at one.
        const float grow = i % 8 < 4 ? uniform(0.05f, 1.5f) : 0.0f;
        // How far the point at t is from the grown surface, negative inside the grown part. With
        // no growth it can't fall below 0.
        auto distance = [&](float t) {
            Vector3 p = origin + dir * t;
            return (p - shape.ClosestPoint(p)).Magnitude() - grow;
        };
        // Starting in touch gives distance 0 by rule, which the marching below has no way to
        // confirm.
        if (distance(0) <= 1e-3f) continue; // starts inside or on the surface
        float t = 0;
        bool reached = false;
        // A step as long as the distance to the surface can't jump over it, whatever the
        // direction. The steps shrink as the surface nears, hence the small stopping distance and
        // the cap on their number. The range of 30 is the limit given to the cast as well.
        for (int step = 0; step < 20000 && t < 30; ++step) {
            float d = distance(t);
            if (d < 1e-5f) {
                reached = true;
                break;
            }
            t += d;
        }
        // A hit is deep if 0.02 further on the point is clearly inside the grown shape. Near a
        // graze, rounding decides between hit and miss, so the cast is held to the marching answer
        // only for deep hits. Without growth the distance never goes negative, so plain rays are
        // checked by the two conditions after this one.
        const bool deep = reached && distance(t + 0.02f) < -1e-3f;
        auto hit = shape.Cast(origin, dir, grow, 30, true);
        const std::string what = "case " + std::to_string(i);
        if (deep) {
            ASSERT_TRUE(hit) << what;
            EXPECT_NEAR(hit->distance, t, 2e-3f) << what;
            ++hits;
        }
        // If the march passed the whole range without coming near the surface, the cast may not
        // claim a hit.
        if (!reached) {
            EXPECT_FALSE(hit) << what;
            ++misses;
        }
        // Holds for every hit, grazing ones included: it must lie on the grown surface, and not
        // earlier than the marching found possible.
        if (hit) {
            EXPECT_NEAR(distance(hit->distance), 0.0f, 2e-3f) << what << " lands on the surface";
            EXPECT_GE(hit->distance, t - 2e-3f) << what << " not before the marching answer";
        }
    }
    // Guards against a change in the random scenes that leaves hardly any hits or misses, in which
    // case the checks above would pass without testing much.
    EXPECT_GT(hits, 500);
    EXPECT_GT(misses, 500);
}

// Slides against stepping the capsule along in small steps until it first overlaps.
TEST(ShapeSweepAgreement, SlidesMatchSteppingAlong) {
    uint64_t state = 7;
    // The same generator as in the cast test, with its own start value.
    auto uniform = [&](float lo, float hi) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>((state >> 40) & 0xffffff) / 16777216.0f;
    };
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        Shape obstacle;
        // The obstacle stays on the vertical axis and only its height, size and turn vary. The
        // body starts up to 5 away in x and z.
        switch (i % 3) {
        case 0: obstacle = Shape::Sphere({0, uniform(-1, 3), 0}, uniform(0.1f, 1.5f)); break;
        case 1: obstacle = Shape::Capsule({0, uniform(-1, 3), 0}, uniform(0.1f, 1), uniform(0, 1)); break;
        default:
            obstacle = Shape::Box({0, uniform(-1, 3), 0}, {uniform(0.1f, 2), uniform(0, 1), uniform(0.1f, 2)},
                                  uniform(-1, 1), uniform(-1, 1));
        }
        Shape body =
            Shape::Capsule({uniform(-5, 5), uniform(0, 2), uniform(-5, 5)}, uniform(0.2f, 0.6f), uniform(0, 0.8f));
        // A body that overlaps from the start has no first contact to compare. That case is
        // covered by AlreadyTouchingOnlyHoldsBackMovesFurtherIn.
        if (Shape::Overlap(body, obstacle)) continue;
        const float angle = uniform(0, 6.2831853f);
        // Slides are level, so the direction has two parts: its y is the world's z, as overlapsAt
        // shows.
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        const float length = 10;
        // Moves a copy, so the body itself stays at its start for the real sweep.
        auto overlapsAt = [&](float t) {
            Shape moved = body;
            moved.center.x += dir.x * t;
            moved.center.z += dir.y * t;
            return Shape::Overlap(moved, obstacle);
        };
        // Stays negative if no step overlaps, which the comparison below takes as "never met".
        float first = -1;
        for (float t = 0; t <= length; t += 0.01f) {
            if (!overlapsAt(t)) continue;
            // The step before was free and this one overlaps, so the first contact lies between
            // them. At t = 0 there is no step before, hence the max.
            float lo = std::max(0.0f, t - 0.01f), hi = t;
            // Halves the bracket 30 times: a middle that overlaps becomes the new upper end, any
            // other the new lower end. The 0.01 shrinks to the limit of what a float can tell
            // apart, and hi remains the overlapping side.
            for (int k = 0; k < 30; ++k) (overlapsAt((lo + hi) * 0.5f) ? hi : lo) = (lo + hi) * 0.5f;
            first = hi;
            break;
        }
        auto hit = obstacle.SweepCapsule(body, dir, length, 0);
        const std::string what = "case " + std::to_string(i);
        // Steps of 0.01 can skip a contact shorter than that, so a reported hit is not wrong in
        // itself here. It has to be a near touch: the body placed 0.002 further on and made 0.002
        // thicker must overlap the obstacle.
        if (first < 0) {
            // Never overlapping: at most a grazing touch.
            if (hit) {
                Shape at = body;
                at.center.x += dir.x * (hit->distance + 2e-3f);
                at.center.z += dir.y * (hit->distance + 2e-3f);
                at.radius += 2e-3f;
                EXPECT_TRUE(Shape::Overlap(at, obstacle)) << what;
            }
            continue;
        }
        ++hits;
        ASSERT_TRUE(hit) << what;
        EXPECT_NEAR(hit->distance, first, 1e-3f) << what;
        // The normal points away from the obstacle against the movement. The small allowance is
        // for grazing hits, where the two are nearly at right angles.
        EXPECT_LT(Vector2::Dot(hit->normal, dir), 1e-4f) << what << " the normal faces the motion";
    }
    // Makes sure that enough slides really met something for the comparison to mean anything.
    EXPECT_GT(hits, 150);
}

TEST(ShapeSweep, UprightCapsuleOnTheGroundPlaneKeepsItsHeightGap) {
    // A body moving along x toward a foot-height sphere of radius 1 at the origin, passing
    // 0.5 to the side: it meets it where the horizontal distance is 1.0247.
    Shape ball = Shape::Sphere({0, 0, 0}, 1);
    // The side offset is the second number, so the body starts at x = -5 and z = 0.5.
    Shape body = Body(-5, 0.5f);
    auto hit = ball.SweepCapsule(body, {1, 0}, 10, 0);
    ASSERT_TRUE(hit);
    // The squared reach on the ground is 1.3^2 - 0.8^2 = 1.05. With 0.5 of it used up sideways,
    // 0.894 is left along x, so the body stops after 5 - 0.894 = 4.106.
    float along = std::sqrt(1.05f - 0.25f);
    EXPECT_NEAR(hit->distance, 5 - along, 1e-4f);
    // The normal has two parts, in x and z, and is of unit length on the ground plane: (-0.894,
    // 0.5) divided by 1.0247. The difference in height leaves no trace in it.
    EXPECT_NEAR(hit->normal.x, -along / std::sqrt(1.05f), 1e-4f);
    EXPECT_NEAR(hit->normal.y, 0.5f / std::sqrt(1.05f), 1e-4f);

    // Passing 1.03 to the side it gets by.
    EXPECT_FALSE(ball.SweepCapsule(Body(-5, 1.03f), {1, 0}, 10, 0));
    // A skin stops it that much earlier.
    auto skinned = Shape::Sphere({0, 1.5f, 0}, 0.5f).SweepCapsule(Body(-5, 0), {1, 0}, 10, 0.01f);
    ASSERT_TRUE(skinned);
    // This sphere is level with the body's axis, so the radii count in full: 0.5 + 0.3 plus the
    // skin of 0.01 makes 0.81.
    EXPECT_NEAR(skinned->distance, 5 - 0.81f, 1e-4f);
}

// The box top and the foot are both at y = 0, so they touch all along the way. If that counted as
// blocking, or the skin made it count, a body could not walk on the floor it stands on.
TEST(ShapeSweep, RestingOnABoxDoesNotHoldBack) {
    Shape floorBox = Shape::Box({0, -0.5f, 0}, {5, 0.5f, 5});
    EXPECT_FALSE(floorBox.SweepCapsule(Standing(0, 0), {1, 0}, 2, 0.001f)) << "standing on top";
    // A box top 0.2 above the foot blocks: reach sqrt(0.09 - 0.01) = 0.2828 from its side.
    Shape curb = Shape::Box({2, 0.1f, 0}, {1, 0.1f, 5});
    auto hit = curb.SweepCapsule(Standing(0, 0), {1, 0}, 5, 0);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 1 - std::sqrt(0.08f), 1e-4f);
    // The contact is on the curb's upper edge and slants upwards, but the normal is still level
    // and of full length.
    EXPECT_NEAR(hit->normal.x, -1, 1e-5f);
}

// A body already in the wall is stopped at once if it moves further in, but may move out or along
// the face. Otherwise a body that had come to overlap could never leave again.
TEST(ShapeSweep, AlreadyTouchingOnlyHoldsBackMovesFurtherIn) {
    Shape wall = Shape::Box({1.2f, 1, 0}, {1, 1, 5}); // face at x = 0.2, body axis 0.1 inside reach
    Shape body = Body(0, 0);
    auto in = wall.SweepCapsule(body, {1, 0}, 1, 0);
    ASSERT_TRUE(in);
    // Exactly 0 and not negative, so the body is held in place and not pushed back out by the
    // sweep.
    EXPECT_EQ(in->distance, 0.0f);
    EXPECT_FALSE(wall.SweepCapsule(body, {-1, 0}, 1, 0)) << "moving out";
    EXPECT_FALSE(wall.SweepCapsule(body, {0, 1}, 1, 0)) << "moving along";
}

// Turned by 90 degrees, the half extents 1 and 2 change places: x runs over 1 - 2 to 1 + 2 and z
// over 3 - 1 to 3 + 1.
TEST(ShapeBounds, CoverTurnedAndEndlessShapes) {
    Bounds b = Shape::Box({1, 2, 3}, {1, 0.5f, 2}, 1, 0).GetBounds(); // turned 90 degrees
    EXPECT_NEAR(b.min.x, -1, 1e-5f);
    EXPECT_NEAR(b.max.x, 3, 1e-5f);
    EXPECT_NEAR(b.min.z, 2, 1e-5f);
    EXPECT_NEAR(b.max.z, 4, 1e-5f);
    Bounds plane = Shape::Box({0, 0, 0}, {kInf, 0, kInf}).GetBounds();
    // Zero times infinity is NaN, so a turn applied carelessly to an endless side would spoil the
    // bounds. isinf is false for NaN and would catch it.
    EXPECT_TRUE(std::isinf(plane.max.x) && std::isinf(plane.min.z));
    EXPECT_EQ(plane.max.y, 0);
    Bounds capsule = Body(0, 0).GetBounds();
    // The middle at 1.5 less half the axis and the radius, 0.7 + 0.3, gives the foot at 0.5. The
    // head is at 2.5 in the same way.
    EXPECT_NEAR(capsule.min.y, 0.5f, 1e-6f);
    EXPECT_NEAR(capsule.max.y, 2.5f, 1e-6f);
}

// A ray known to start outside a round shape (or at any box) gets the plain cast's answer, bit
// for bit: hit or not, distance and normal, with signed zeros, endless sides and limits, and
// NaN limits.
TEST(ShapeRayCastFromOutside, IsThePlainCastBitForBit) {
    // Besides ordinary shapes there are degenerate ones: a sphere without radius, a capsule
    // without length, a box without size, and centres holding negative zeros.
    const std::vector<Shape> shapes = {
        Shape::Sphere({1, 1, 1}, 0.5f),
        Shape::Sphere({0, 0, 0}, 0.0f),
        Body(0.5f, -0.5f),
        Shape::Capsule({-0.0f, 1, -0.0f}, 0.3f, 0.0f),
        Shape::Box({1, 2, 3}, {1, 0.5f, 2}),
        Shape::Box({1, 2, 3}, {1, 0.5f, 2}, 0.6f, 0.8f), // turned
        Shape::Box({0, 0, 0}, {kInf, 0, kInf}),          // a ground plane
        Shape::Box({0, 1, 0}, {kInf, 1, 1}),             // an endless strip
        Shape::Box({-0.0f, 0, 0}, {0, 0, 0}),            // a point of a box
    };
    // Some of these lie inside one shape and outside the others, such as (0.8, 1.2, 1), which is
    // 0.28 from the middle of the first sphere. The loop below sorts them out for each shape.
    const std::vector<Vector3> origins = {{-5, 1, 1},   {1, 6, 1},         {0.5f, 1.5f, -4}, {1, 2, -3},
                                          {0, 0, 0},    {-0.0f, 1, -0.0f}, {3, 0.3f, 9},     {0.8f, 1.2f, 1},
                                          {2, 2.5f, 3}, {-9, -9, -9}};
    // Makes the diagonal (r, r, r) a unit vector. The directions are handed to the casts as they
    // stand, so a new one has to be of unit length too.
    const float r = std::sqrt(1.0f / 3.0f);
    const std::vector<Vector3> directions = {{1, 0, 0},        {-1, 0, 0},          {0, 0, 1}, {-0.0f, -0.0f, 1},
                                             {0, -1, 0},       {-0.0f, -1, 0.0f},   {0, 1, 0}, {r, r, r},
                                             {0.6f, 0, -0.8f}, {-0.8f, 0.6f, -0.0f}};
    // Both zeros, a negative limit and NaN are here because a rewritten comparison, such as "not
    // greater" for "less or equal", gives the same answer for ordinary numbers and another one for
    // NaN.
    const float limits[] = {kInf, 20.0f, 1.0f, 0.0f, -0.0f, -1.0f, NAN};
    // Compares the stored bits, since == takes 0 and -0 as equal and would hide a flipped sign.
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    for (size_t s = 0; s < shapes.size(); ++s)
        for (const Vector3& o : origins) {
            const Shape& shape = shapes[s];
            // Being outside is a precondition of the faster cast for spheres and capsules, so
            // origins inside those are left out. Boxes have no such condition and are tried from
            // every origin.
            if (shape.kind != ShapeKind::Box && shape.RoundContains(o, 0.0)) continue; // not a ray from outside
            for (const Vector3& d : directions)
                for (float limit : limits) {
                    SCOPED_TRACE("shape " + std::to_string(s) + " from " + std::to_string(o.x) + "," +
                                 std::to_string(o.y) + "," + std::to_string(o.z) + " along " + std::to_string(d.x) +
                                 "," + std::to_string(d.y) + "," + std::to_string(d.z) + " to " +
                                 std::to_string(limit));
                    // No growth and no hits from inside: the settings of a plain ray, which are
                    // what RayCastFromOutside has to match.
                    const auto plain = shape.Cast(o, d, 0, limit, false);
                    const auto outside = shape.RayCastFromOutside(o, d, limit);
                    // Ends the whole test at the first mismatch, so the trace names one
                    // combination instead of flooding the output. It also guards the reads of both
                    // values below.
                    ASSERT_EQ(plain.has_value(), outside.has_value());
                    if (!plain) continue;
                    EXPECT_EQ(bits(plain->distance), bits(outside->distance));
                    EXPECT_EQ(bits(plain->normal.x), bits(outside->normal.x));
                    EXPECT_EQ(bits(plain->normal.y), bits(outside->normal.y));
                    EXPECT_EQ(bits(plain->normal.z), bits(outside->normal.z));
                }
        }
}

// DropDistance gives just the distance of a straight fall, without a normal, and must find a
// surface exactly when the full cast does.
TEST(ShapeDropDistance, AgreesWithTheStraightDownCast) {
    const std::vector<Shape> shapes = {
        Shape::Box({1, 2, 3}, {1, 0.5f, 2}),
        Shape::Box({1, 2, 3}, {1, 0.5f, 2}, 0.6f, 0.8f), // turned
        Shape::Box({0, 0, 0}, {kInf, 0, kInf}),          // a ground plane
        Shape::Box({-2, 0.25f, 0}, {0.5f, 0, 0.5f}),     // a ground region
        Shape::Sphere({1, 1, 1}, 0.5f),
        Body(0.5f, -0.5f),
    };
    // Includes points inside a shape, such as (1, 2.2, 3) in the first box, points lying on a top
    // face, such as (1, 2.5, 3), one just past a side at x = 2.1, and some with nothing of a given
    // shape below them.
    const std::vector<Vector3> probes = {{1, 4, 3},    {1.9f, 2.6f, 4.9f}, {2.1f, 4, 3},     {1, 2.5f, 3},
                                         {1, 2.2f, 3}, {0, 0, 0},          {-2, 1, 0},       {-2.5f, 0.25f, 0.5f},
                                         {1, 3, 1.2f}, {0.5f, 9, -0.5f},   {0.7f, 1, -0.5f}, {5, -1, 5}};
    for (size_t s = 0; s < shapes.size(); ++s)
        for (const Vector3& p : probes)
            for (float limit : {kInf, 1.0f, 0.0f}) {
                // The limit changes the outcome as well: from (1, 4, 3) the first box's top at 2.5
                // is 1.5 down, so it is found without a limit and missed with 1 or 0.
                const auto cast = shapes[s].Cast(p, Vector3::Down(), 0, limit, false);
                const auto drop = shapes[s].DropDistance(p, limit);
                ASSERT_EQ(cast.has_value(), drop.has_value())
                    << "shape " << s << " from " << p.x << "," << p.y << "," << p.z;
                if (cast) {
                    // Exact equality again: code that swaps one call for the other must get the
                    // very same number.
                    EXPECT_EQ(cast->distance, *drop) << "shape " << s;
                }
            }
}

} // namespace

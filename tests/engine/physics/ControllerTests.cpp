#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kSkin = 1e-3f; // how far short of touching a controller stops
constexpr float kTol = 2e-3f;

Vector3 Foot(CharacterController* c) { return c->transform()->position(); }

TEST(CharacterControllerMove, SlidesAlongAWallKeepingTheMotionAlongIt) {
    Engine engine;
    MakeGround("ground", {0, 0, 0}, {INFINITY, INFINITY});
    MakeBox("wall", {2, 1, 0}, {2, 2, 20}); // face at x = 1
    auto* body = MakeBody("body", {0, 0, 0});

    CollisionFlags flags = body->Move({2, 0, 1});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_TRUE(body->isGrounded());
    EXPECT_NEAR(Foot(body).x, 1 - 0.3f - kSkin, kTol);
    EXPECT_NEAR(Foot(body).z, 1.0f, kTol) << "the part of the motion along the wall is kept";
    EXPECT_NEAR(Foot(body).y, 0, 1e-5f);

    // Straight along the wall, touching it, nothing holds it back.
    flags = body->Move({0, 0, 3});
    EXPECT_FALSE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(Foot(body).z, 4.0f, kTol);
    EXPECT_NEAR(Foot(body).x, 1 - 0.3f - kSkin, kTol);
    // Away from it, free.
    body->Move({-1, 0, 0});
    EXPECT_NEAR(Foot(body).x, -0.3f - kSkin, kTol);
}

TEST(CharacterControllerMove, StopsInACornerAndAtTurnedWalls) {
    Engine engine;
    MakeBox("east", {2, 1, 0}, {2, 2, 20});
    MakeBox("north", {0, 1, 2}, {20, 2, 2});
    auto* body = MakeBody("body", {0, 0, 0});
    body->Move({3, 0, 3});
    EXPECT_NEAR(Foot(body).x, 0.7f - kSkin, kTol);
    EXPECT_NEAR(Foot(body).z, 0.7f - kSkin, kTol);

    // A long wall turned 45 degrees across the way.
    Engine other;
    const Vector3 c{6, 1, 0};
    MakeBox("turned", c, {2, 2, 20}, 0, 45);
    auto* walker = MakeBody("walker", {0, 0, 0});
    walker->Move({10, 0, 0});
    // Stopped with its axis 0.3 (+ skin) off the face it met, then slid along it.
    Vector3 p = Foot(walker);
    Vector3 outward = Quaternion::Euler(0, 45, 0) * Vector3::Left();
    float gap = Vector3::Dot(Vector3{p.x - c.x, 0, p.z - c.z}, outward) - 1;
    EXPECT_NEAR(gap, 0.3f + kSkin, kTol);
    EXPECT_GT(p.z, 1) << "slid along the face";
}

TEST(CharacterControllerMove, OtherControllersHoldItBack) {
    Engine engine;
    auto* a = MakeBody("a", {0, 0, 0});
    MakeBody("b", {1, 0, 0});
    a->Move({1, 0, 0});
    EXPECT_NEAR(Foot(a).x, 0.4f - kSkin, kTol);
}

TEST(CharacterControllerMove, HeightRangesMatterNotJustFootprints) {
    // A ball of radius 1 lying on the ground and a body whose lower sphere centre is 0.8
    // up: they meet only within 1.0247 of each other on the ground plane.
    struct Case {
        float side;
        bool held;
    };
    for (Case c : {Case{1.0f, true}, Case{1.05f, false}, Case{0.5f, true}}) {
        Engine engine;
        MakeSphere("ball", {0, 0, 0}, 1);
        auto* body = MakeBody("body", {-5, 0.5f, c.side}); // no ground: keeps its height
        body->Move({10, 0, 0});
        EXPECT_EQ(HasFlag(body->collisionFlags(), CollisionFlags::Sides), c.held) << c.side;
        if (!c.held) {
            EXPECT_NEAR(Foot(body).x, 5, 1e-4f);
        } else {
            Vector3 p = Foot(body);
            float flat = std::sqrt(p.x * p.x + p.z * p.z);
            EXPECT_GE(flat, std::sqrt(1.05f) - 1e-4f) << c.side;
        }
        EXPECT_NEAR(Foot(body).y, 0.5f, 1e-5f);
    }
}

TEST(CharacterControllerMove, TriggersGroundsAndIgnoredLayersDoNotHoldItBack) {
    Engine engine;
    MakeSphere("trigger", {2, 1, 0}, 0.5f, 0, true);
    MakeGround("ramp edge", {4, 0.1f, 0}, {2, 2}); // a raised ground region across the way
    auto* post = MakeSphere("post", {6, 1, 0}, 0.5f, 9);
    auto* body = MakeBody("body", {0, 0, 0}, 8);
    engine.Physics().layerCollisions().IgnoreLayerCollision(8, 9);
    body->Move({8, 0, 0});
    EXPECT_FALSE(HasFlag(body->collisionFlags(), CollisionFlags::Sides));
    EXPECT_NEAR(Foot(body).x, 8, 1e-4f);

    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
    body->Move({-4, 0, 0});
    EXPECT_TRUE(HasFlag(body->collisionFlags(), CollisionFlags::Sides));
    EXPECT_NEAR(Foot(body).x, 6 + 0.8f + kSkin, kTol);

    // Layers changed while in the world count at once, the moving body's as well as the post's.
    Physics::IgnoreLayerCollision(8, 10);
    post->gameObject()->SetLayer(10);
    body->Move({-4, 0, 0});
    EXPECT_FALSE(HasFlag(body->collisionFlags(), CollisionFlags::Sides));
    EXPECT_NEAR(Foot(body).x, 2 + 0.8f + kSkin, kTol);
    body->gameObject()->SetLayer(11);
    body->Move({4, 0, 0});
    EXPECT_TRUE(HasFlag(body->collisionFlags(), CollisionFlags::Sides)) << "layers 11 and 10 touch";
    EXPECT_NEAR(Foot(body).x, 6 - 0.8f - kSkin, kTol);
}

struct GroundCase {
    const char* name;
    Vector3 from;
    Vector3 motion;
    float footY;
    bool grounded;
};

class CharacterControllerGround : public ::testing::TestWithParam<GroundCase> {};

// Islands: A spans x -5..5 at height 0, B x 7..12 at 0.2, C x 14..20 at 1 (beyond a step); a
// box stands on A at x -4..-2 with its top at 0.25.
TEST_P(CharacterControllerGround, StandsOnTheHighestSupportBelowWithinAStep) {
    const auto& c = GetParam();
    Engine engine;
    MakeGround("A", {0, 0, 0}, {10, 10});
    MakeGround("B", {9.5f, 0.2f, 0}, {5, 10});
    MakeGround("C", {17, 1, 0}, {6, 10});
    MakeBox("crate", {-3, 0.125f, 3}, {2, 0.25f, 2});
    auto* body = MakeBody("body", c.from);
    body->Move(c.motion);
    EXPECT_NEAR(Foot(body).y, c.footY, 1e-4f) << c.name;
    EXPECT_EQ(body->isGrounded(), c.grounded) << c.name;
    EXPECT_EQ(HasFlag(body->collisionFlags(), CollisionFlags::Below), c.grounded) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Islands, CharacterControllerGround,
    ::testing::Values(GroundCase{"walk on A", {0, 0, 0}, {2, 0, 1}, 0, true},
                      GroundCase{"off A into the gap keeps the height", {0, 0, 0}, {6, 0, 0}, 0, false},
                      GroundCase{"from the gap onto B steps up", {6, 0, 0}, {2, 0, 0}, 0.2f, true},
                      GroundCase{"from A straight onto B", {4, 0, 0}, {4, 0, 0}, 0.2f, true},
                      GroundCase{"from B down onto A", {8, 0.2f, 0}, {-4, 0, 0}, 0, true},
                      GroundCase{"C is beyond a step: walks under it", {12, 0.2f, 0}, {3, 0, 0}, 0.2f, false},
                      GroundCase{"dropped from high above A", {0, 5, 0}, {0, 0, 0}, 0, true},
                      GroundCase{"a rise over A settles back", {0, 0, 0}, {0, 1, 0}, 0, true},
                      GroundCase{"a rise over the gap stays", {6, 0, 0}, {0, 1, 0}, 1, false},
                      GroundCase{"onto C from above", {13, 3, 0}, {2, -1.5f, 0}, 1, true},
                      GroundCase{"stays on a crate top", {-3, 0.25f, 3}, {0.5f, 0, 0}, 0.25f, true},
                      GroundCase{"walks off a crate down onto A", {-3, 0.25f, 3}, {2, 0, 0}, 0, true}));

TEST(CharacterControllerMove, ADisabledControllerRefusesToMove) {
    Engine engine;
    LogCapture log;
    auto* body = MakeBody("body", {0, 0, 0});
    body->SetEnabled(false);
    EXPECT_EQ(body->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(Foot(body).x, 0);
    EXPECT_TRUE(log.Contains("cannot move"));
    body->SetEnabled(true);
    body->Move({1, 0, 0});
    EXPECT_NEAR(Foot(body).x, 1, 1e-6f);
    body->Move({NAN, 0, 0});
    EXPECT_NEAR(Foot(body).x, 1, 1e-6f);
}

// A move with nothing near enough to hold it back ends where the slide would have left it: the
// same move beside an obstacle that is near but out of its way (so the slide runs, meeting
// nothing) lands on the same bits.
TEST(CharacterControllerMove, AMoveWithNothingNearEndsWhereTheSlideWould) {
    struct Case {
        const char* name;
        Vector3 motion;
        Vector3 aside; // where the out-of-the-way obstacle stands, from the body's axis
    };
    const Case cases[] = {
        {"along x", {0.16f, 0, 0}, {-0.42f, 1, 0}},
        {"across both axes", {0.1f, 0, -0.1f}, {-0.3f, 1, 0.3f}},
        {"along z from a negative zero x", {-0.0f, 0, 0.16f}, {0, 1, -0.42f}},
        {"with a fall", {0.12f, -0.3f, 0.05f}, {-0.42f, 1, 0}},
        {"shorter than the least slide", {5e-7f, 0, 0}, {-0.31f, 1, 0}},
        {"none", {0, 0, 0}, {-0.31f, 1, 0}},
        {"negative zeros", {-0.0f, -0.0f, -0.0f}, {-0.31f, 1, 0}},
        {"only down", {0, -0.05f, 0}, {-0.31f, 1, 0}},
    };
    struct Outcome {
        Vector3 foot;
        CollisionFlags flags;
        bool grounded;
    };
    auto run = [](const Case& c, bool obstacle) {
        Engine engine;
        MakeGround("ground", {0, 0, 0}, {INFINITY, INFINITY});
        auto* body = MakeBody("body", {0.5f, 0, 0.25f});
        if (obstacle) MakeBox("aside", Vector3{0.5f, 0, 0.25f} + c.aside, {0.04f, 2, 0.04f});
        std::vector<Outcome> out;
        for (int i = 0; i < 3; ++i) {
            const CollisionFlags flags = body->Move(c.motion);
            out.push_back({Foot(body), flags, body->isGrounded()});
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto alone = run(c, false), beside = run(c, true);
        ASSERT_EQ(alone.size(), beside.size());
        for (size_t i = 0; i < alone.size(); ++i) {
            EXPECT_EQ(std::bit_cast<uint32_t>(alone[i].foot.x), std::bit_cast<uint32_t>(beside[i].foot.x)) << i;
            EXPECT_EQ(std::bit_cast<uint32_t>(alone[i].foot.y), std::bit_cast<uint32_t>(beside[i].foot.y)) << i;
            EXPECT_EQ(std::bit_cast<uint32_t>(alone[i].foot.z), std::bit_cast<uint32_t>(beside[i].foot.z)) << i;
            EXPECT_EQ(alone[i].flags, beside[i].flags) << i;
            EXPECT_EQ(alone[i].grounded, beside[i].grounded) << i;
        }
    }
}

// A move refiles the controller itself; whatever else watches the same placing (a sphere on the
// same object, a box on a child object) still hears of it, and a later plain placing of the
// object is heard by the controller again.
TEST(CharacterControllerMove, OthersOnTheMovedObjectFollowAndLaterPlacingsAreHeard) {
    struct Case {
        const char* name;
        bool sphereBeside, boxOnChild;
        bool placedAfter; // the object placed by its transform after the moves
    };
    const Case cases[] = {
        {"alone, placed after", false, false, true},
        {"with a sphere on the same object", true, false, false},
        {"with a box on a child object", false, true, false},
        {"with both, placed after", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        auto* body = MakeBody("body", {0, 0, 0});
        GameObject* go = body->gameObject();
        SphereCollider* sphere = nullptr;
        if (c.sphereBeside) {
            sphere = go->AddComponent<SphereCollider>();
            sphere->SetRadius(0.2f);
            sphere->SetCenter({0, 3, 0});
        }
        BoxCollider* box = nullptr;
        if (c.boxOnChild) {
            GameObject* child = Place("child", {0, 4, 0}, 0);
            child->transform()->SetParent(go->transform(), false);
            box = child->AddComponent<BoxCollider>();
            box->SetSize({0.2f, 0.2f, 0.2f});
        }
        Vector3 at{0, 0, 0};
        for (Vector3 step : {Vector3{1, 0, 0}, Vector3{0, 0, 0.5f}, Vector3{-0.25f, 0, 0}}) {
            body->Move(step);
            at += step;
        }
        if (c.placedAfter) {
            at = {6, 0, -2};
            go->transform()->SetPosition(at);
        }
        auto hitAt = [&](Vector3 p) {
            auto hit = Physics::Raycast(p + Vector3{-3, 0, 0}, {1, 0, 0}, 10);
            return hit ? hit->collider.Get() : nullptr;
        };
        EXPECT_EQ(hitAt(at + Vector3{0, 1, 0}), body);
        EXPECT_FALSE(Physics::CheckSphere({0, 1, 0}, 0.1f)) << "nothing left behind";
        EXPECT_FALSE(Physics::CheckSphere({0, 3, 0}, 0.1f)) << "nothing left behind";
        if (sphere) {
            EXPECT_EQ(hitAt(at + Vector3{0, 3, 0}), sphere);
        }
        if (box) {
            EXPECT_EQ(hitAt(at + Vector3{0, 4, 0}), box);
        }
    }
}

TEST(CharacterControllerMove, TheMovedCapsuleIsSeenByQueriesAtOnce) {
    Engine engine;
    auto* body = MakeBody("body", {0, 0, 0});
    body->Move({5, 0, 0});
    auto hit = Physics::Raycast({0, 1, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.7f, 1e-4f);
    EXPECT_EQ(hit->collider.Get(), body);
}

// A controller refiles itself after each move; what queries meet must be its capsule as worked
// out afresh from the transform, also under a turned and scaled parent and when the object turns,
// is rescaled or changes its capsule between moves.
TEST(CharacterControllerMove, FiledShapeAfterMovesIsTheShapeWorkedOutAfresh) {
    Engine engine;
    GameObject* room = GameObject::Create("room");
    room->transform()->SetPosition({3, 0.5f, -2});
    room->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    room->transform()->SetLocalScale({1.5f, 1.2f, 1.5f});
    auto* body = MakeBody("body", {0, 0, 0});
    body->transform()->SetParent(room->transform(), false);
    body->SetCenter({0.2f, 1, -0.1f});
    body->transform()->SetLocalRotation(Quaternion::Euler(0, 50, 0));

    const std::vector<std::function<void()>> between = {
        [] {},
        [&] { body->transform()->SetLocalRotation(Quaternion::Euler(0, -20, 0)); },
        [&] {
            body->transform()->SetLocalScale({0.5f, 2, 0.5f});
        },
        [&] {
            body->SetCenter({-0.3f, 0.5f, 0.4f});
        },
        [&] { room->transform()->SetRotation(Quaternion::Euler(0, 75, 0)); },
        [] {},
    };
    const Vector3 motions[] = {{0.7f, 0, 0.2f}, {-0.1f, 0.3f, 0.5f}, {0.4f, -0.2f, -0.6f}};
    for (size_t i = 0; i < between.size(); ++i) {
        between[i]();
        body->Move(motions[i % 3]);
        // Worked out here from the transform, without asking the controller (which would
        // refresh what it keeps).
        const Transform* t = body->transform();
        const Vector3 s = t->lossyScale();
        const float r = body->radius() * std::max(std::fabs(s.x), std::fabs(s.z));
        const float h = std::max(body->height() * std::fabs(s.y), 2.0f * r);
        const Shape shape = Shape::Capsule(t->TransformPoint(body->center()), r, h * 0.5f - r);
        // Rays at its middle from four sides: each enters where the fresh shape says.
        for (Vector3 from : {Vector3{-6, 0, 0}, Vector3{6, 0, 0}, Vector3{0, 0, -6}, Vector3{0, 0.2f, 6}}) {
            const Vector3 origin = shape.center + from;
            const Vector3 dir = (shape.center - origin).Normalized();
            auto hit = Physics::Raycast(origin, dir, 20);
            auto expected = shape.Cast(origin, dir, 0, 20, false);
            ASSERT_TRUE(hit && expected) << "step " << i;
            EXPECT_EQ(hit->collider.Get(), body);
            EXPECT_EQ(hit->distance, expected->distance) << "step " << i;
        }
    }
}

// What a scene answers after a body's move: where the body stands, what the move said, and
// what queries meet of it (without a sync of its own when the world thinks it is filed).
struct MoveOutcome {
    std::vector<uint32_t> bits;
    void Add(float v) { bits.push_back(std::bit_cast<uint32_t>(v)); }
    void Add(Vector3 v) { Add(v.x), Add(v.y), Add(v.z); }
};

void AddQueries(CharacterController* body, MoveOutcome& out) {
    const Vector3 foot = Foot(body);
    // Down onto its top, and across it near its top and its foot, from each side.
    for (Vector3 from : {Vector3{0, 10, 0}, Vector3{-5, 1.4f, 0}, Vector3{0, 0.55f, 5}, Vector3{5, 1.9f, 0.1f}}) {
        const Vector3 origin = foot + from;
        const Vector3 dir = from.y == 10 ? Vector3::Down() : Vector3{-from.x, 0, -from.z}.Normalized();
        auto hit = Physics::Raycast(origin, dir, 20);
        out.Add(hit && hit->collider.Get() == body ? hit->distance : -1.0f);
        if (hit) out.Add(hit->point);
    }
    out.Add(Physics::CheckSphere(foot + Vector3{0, 2.05f, 0}, 0.1f) ? 1.0f : 0.0f);
    out.Add(static_cast<float>(Physics::OverlapSphere(foot + Vector3{0, 0.1f, 0.35f}, 0.1f).size()));
}

enum class Room { None, TurnedScaled, Plain, PlainInside };

struct HeightCase {
    const char* name;
    Vector3 foot;
    Vector3 motion;
    float transformY;
    // Under a room turned and scaled, one that neither turns nor scales, or such a room under
    // another.
    Room room = Room::None;
    bool wall = false; // a wall and another body in the way
    bool disabled = false;
};

// Move then SetPosition to the height (the two-call way), or the move that ends at the height.
MoveOutcome MoveToHeight(const HeightCase& c, bool oneCall) {
    Engine engine;
    LogCapture log;
    MakeGround("ground", {0, 0, 0}, {40, 40});
    if (c.wall) {
        MakeBox("wall", {2, 1, 0}, {0.5f, 2, 4}, 0, 20);
        MakeBody("other", {-1.2f, 0, 1.1f});
    }
    auto* body = MakeBody("body", c.foot);
    body->SetHeight(1.0f);
    if (c.room != Room::None) {
        GameObject* room = GameObject::Create("room");
        room->transform()->SetPosition({0.3f, 0.25f, -0.2f});
        if (c.room == Room::TurnedScaled) {
            room->transform()->SetRotation(Quaternion::Euler(0, 35, 0));
            room->transform()->SetLocalScale({1.25f, 1, 1.25f});
        }
        if (c.room == Room::PlainInside) {
            GameObject* level = GameObject::Create("level");
            level->transform()->SetPosition({-0.7f, 0.1f, 0.45f});
            room->transform()->SetParent(level->transform(), true);
        }
        body->transform()->SetParent(room->transform(), true);
    }
    if (c.disabled) body->SetEnabled(false);
    MoveOutcome out;
    for (int i = 0; i < 3; ++i) {
        CollisionFlags flags;
        if (oneCall) {
            flags = body->Move(c.motion, c.transformY);
        } else {
            flags = body->Move(c.motion);
            Vector3 p = body->transform()->position();
            if (p.y != c.transformY) {
                p.y = c.transformY;
                body->transform()->SetPosition(p);
            }
        }
        out.Add(static_cast<float>(flags));
        out.Add(body->isGrounded() ? 1.0f : 0.0f);
        out.Add(body->transform()->position());
        out.Add(body->transform()->localPosition());
        AddQueries(body, out);
        out.Add(body->bounds().min);
        out.Add(body->bounds().max);
    }
    return out;
}

TEST(CharacterControllerMove, AMoveEndingAtAHeightIsAMoveThenASetPosition) {
    const HeightCase cases[] = {
        {"settles below the height and is put back", {0, 0, 0}, {0.4f, 0, 0.3f}, 0},
        {"already at the height", {0, 0.5f, 0}, {0.4f, 0, 0.3f}, 0.5f},
        {"lifted above the ground", {0, 0, 0}, {0.2f, 0, -0.1f}, 0.75f},
        {"held back by a wall", {0, 0, 0}, {1.5f, 0, 0.6f}, 0, Room::None, true},
        {"into a body", {0, 0, 0}, {-1.2f, 0, 1.0f}, 0, Room::None, true},
        {"under a turned, scaled parent", {0, 0, 0}, {0.5f, 0, 0.2f}, 0, Room::TurnedScaled},
        {"under a parent into a wall", {0, 0, 0}, {1.5f, 0, 0.2f}, 0.1f, Room::TurnedScaled, true},
        {"under a plain room", {4.1f, 0, 0.7f}, {0.37f, 0, -0.29f}, 0, Room::Plain},
        {"under a plain room, already at the height", {0, 0.5f, 0}, {0.4f, 0, 0.3f}, 0.5f, Room::Plain},
        {"under a plain room into a wall", {0, 0, 0}, {1.5f, 0, 0.6f}, 0.2f, Room::Plain, true},
        {"under a plain room inside another", {4.1f, 0, 0.7f}, {0.37f, 0, -0.29f}, 0, Room::PlainInside},
        {"a motion that is not finite", {0, 0, 0}, {NAN, 0, 0}, 0},
        {"disabled", {0, 0, 0}, {0.4f, 0, 0}, 0, Room::None, false, true},
    };
    for (const HeightCase& c : cases) {
        const MoveOutcome twoCalls = MoveToHeight(c, false);
        const MoveOutcome oneCall = MoveToHeight(c, true);
        EXPECT_EQ(oneCall.bits, twoCalls.bits) << c.name;
    }
}

struct TurnCase {
    const char* name;
    Vector3 center;
    Vector3 euler;           // the turn, in degrees
    bool parent = false;     // under a turned parent
    bool movedFirst = false; // a position change not yet seen by the world
    bool disabled = false;
    bool companion = false; // a sphere beside its middle on the same object, turned with it
};

// Turns by Transform::SetRotation (refiled at the next query) or by the controller's Turn,
// each followed by queries, then a move and queries again.
MoveOutcome TurnAndMove(const TurnCase& c, bool byController) {
    Engine engine;
    LogCapture log;
    MakeGround("ground", {0, 0, 0}, {40, 40});
    MakeBody("other", {1.1f, 0, 0.3f});
    auto* body = MakeBody("body", {0, 0, 0});
    body->SetCenter(c.center);
    SphereCollider* sphere = nullptr;
    if (c.companion) {
        sphere = body->gameObject()->AddComponent<SphereCollider>();
        sphere->SetCenter({0.7f, 1.2f, 0});
        sphere->SetRadius(0.3f);
    }
    if (c.parent) {
        GameObject* room = GameObject::Create("room");
        room->transform()->SetPosition({0.3f, 0, -0.2f});
        room->transform()->SetRotation(Quaternion::Euler(0, 35, 0));
        body->transform()->SetParent(room->transform(), true);
    }
    if (c.disabled) body->SetEnabled(false);
    MoveOutcome out;
    AddQueries(body, out);
    for (int i = 1; i <= 3; ++i) {
        if (c.movedFirst) body->transform()->SetPosition(body->transform()->position() + Vector3{0.1f, 0, 0});
        const Quaternion q = Quaternion::Euler(c.euler * static_cast<float>(i));
        if (byController)
            body->Turn(q);
        else
            body->transform()->SetRotation(q);
        out.Add(body->transform()->localRotation().x), out.Add(body->transform()->localRotation().w);
        AddQueries(body, out);
        // The sphere is found where the turn took it.
        if (sphere)
            out.Add(static_cast<float>(
                Physics::OverlapSphere(body->transform()->TransformPoint({0.7f, 1.2f, 0}), 0.05f).size()));
        body->Move({0.5f, 0, 0.1f});
        out.Add(body->transform()->position());
        AddQueries(body, out);
        out.Add(body->bounds().min);
        out.Add(body->bounds().max);
    }
    return out;
}

TEST(CharacterControllerMove, ATurnByTheControllerIsATurnOfItsTransform) {
    const TurnCase cases[] = {
        {"about the vertical, middle on the axis", {0, 1, 0}, {0, 40, 0}},
        {"about the vertical, middle at the object's point", {0, 0, 0}, {0, -70, 0}},
        {"about the vertical, middle off the axis", {0.3f, 1, 0}, {0, 40, 0}},
        {"tilted, middle on the axis", {0, 1, 0}, {25, 40, 0}},
        {"under a turned parent", {0, 1, 0}, {0, 40, 0}, true},
        {"under a parent, middle off the axis", {0, 1, -0.2f}, {0, 40, 0}, true},
        {"after a move the world has not seen", {0, 1, 0}, {0, 40, 0}, false, true},
        {"disabled", {0, 1, 0}, {0, 40, 0}, false, false, true},
        {"to the same rotation, middle off the axis", {0.3f, 1, 0.1f}, {0, 0, 0}},
        {"to the same world rotation under a turned parent", {0.3f, 1, 0.1f}, {0, 0, 0}, true},
        {"with a sphere on the same object", {0, 1, 0}, {0, 40, 0}, false, false, false, true},
        {"with a sphere on the same object, middle off the axis", {0.3f, 1, 0}, {0, 40, 0}, false, false, false, true},
    };
    for (const TurnCase& c : cases) {
        const MoveOutcome byTransform = TurnAndMove(c, false);
        const MoveOutcome byController = TurnAndMove(c, true);
        EXPECT_EQ(byController.bits, byTransform.bits) << c.name;
    }
}

} // namespace

/*
 * Builds small scenes inside a live engine and puts them to the static Physics queries: rays,
 * sphere casts and overlap checks. A test first creates an Engine and then fills it with the Make
 * helpers, because the queries answer for the engine that is standing and find nothing without
 * one. The engine is local to the test, so its scene goes with it and the next test starts empty.
 * Hits and colliders are mostly turned into names before they are compared. Expected distances
 * follow from the sizes and places given in each scene, and several tests change a collider
 * between two queries without running a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace physics_test;

namespace {

// Keeps the hits' order and any repeats, so a comparison also checks the sorting. A hit whose
// object no longer exists becomes "<gone>" instead of being read through a null pointer.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject() ? h.gameObject()->name() : "<gone>");
    return out;
}

// Collects into a set, so order and repeats are lost. A test that cares about either has to check
// the list's size or use Ordered below.
std::set<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::set<std::string> out;
    for (auto& c : colliders) out.insert(c ? c->gameObject()->name() : "<gone>");
    return out;
}

// The colliders are made out of order along the x axis, so a list in making order would fail.
// "aside" lies 2 off the ray with radius 0.5 and must not show up.
TEST(PhysicsQueries, RaycastFindsTheNearestAndListsEveryHitNearestFirst) {
    Engine engine;
    MakeBox("wall", {12, 0, 0}, {1, 4, 4});
    MakeSphere("far", {9, 0, 0}, 0.5f);
    MakeSphere("near", {3, 0, 0}, 0.5f);
    // Raised by 0.2, so the ray enters below the middle: half the chord is sqrt(0.25 - 0.04) =
    // 0.458, which puts the hit at 5.542 instead of 5.5.
    MakeSphere("middle", {6, 0.2f, 0}, 0.5f);
    MakeSphere("aside", {6, 0, 2}, 0.5f);

    auto first = Physics::Raycast({0, 0, 0}, {2, 0, 0}); // direction need not be unit
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "near");
    // The direction had length 2, yet the distance is in world units: 3 - 0.5 = 2.5, not 1.25.
    EXPECT_NEAR(first->distance, 2.5f, 1e-5f);
    EXPECT_NEAR(first->point.x, 2.5f, 1e-5f);
    EXPECT_NEAR(first->normal.x, -1, 1e-5f);

    auto all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(Names(all), (std::vector<std::string>{"near", "middle", "far", "wall"}));
    ASSERT_EQ(all.size(), 4u);
    EXPECT_NEAR(all[1].distance, 6 - std::sqrt(0.25f - 0.04f), 1e-5f);
    // MakeBox takes full sizes, not halves: the wall at 12 is 1 thick, so its near face is at
    // 11.5.
    EXPECT_NEAR(all[3].distance, 11.5f, 1e-5f);

    // With a limit of 6, "middle" at 5.542 is still in and "far" at 8.5 is out.
    EXPECT_EQ(Names(Physics::RaycastAll(Ray({0, 0, 0}, {1, 0, 0}), 6.0f)),
              (std::vector<std::string>{"near", "middle"}));
    // The nearest surface is at 2.5, so a ray of 2.4 stops just short of it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 2.4f));
    auto back = Physics::Raycast({20, 0, 0}, {-1, 0, 0});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gameObject()->name(), "wall");
}

// The ray starts on the axis of "self", which must not be reported, and goes on to "other": its
// axis is at 3 and its radius 0.3, so the distance is 2.7.
TEST(PhysicsQueries, ARayStartingInsideAColliderPassesOutOfIt) {
    Engine engine;
    MakeBody("self", {0, 0, 0});
    MakeBody("other", {3, 0, 0});
    auto hit = Physics::Raycast({0, 1, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name(), "other");
    EXPECT_NEAR(hit->distance, 2.7f, 1e-5f);
}

// From inside (or exactly at the middle of) a shape of any kind, a ray meets what lies beyond
// just as it would with the shape gone.
TEST(PhysicsQueries, ARayFromInsideAnyShapeMeetsWhatIsBeyondAsIfItWereGone) {
    enum class Kind { Sphere, Body, Box, TurnedBox };
    // The origin is chosen to lie inside the shape that the kind stands for. The name is used in
    // the failure trace.
    struct Case {
        const char* name;
        Kind kind;
        Vector3 origin;
    };
    const Case cases[] = {
        {"a sphere's middle", Kind::Sphere, {0, 1, 0}},
        {"off a sphere's middle", Kind::Sphere, {0.3f, 1.2f, -0.2f}},
        {"a body's axis", Kind::Body, {0, 1, 0}},
        {"beside a body's axis", Kind::Body, {0.1f, 0.4f, 0.1f}},
        {"a box's middle", Kind::Box, {0, 1, 0}},
        {"off a box's middle", Kind::Box, {-0.5f, 1.5f, -0.3f}},
        {"a turned box's middle", Kind::TurnedBox, {0, 1, 0}},
    };
    // Each call builds its own engine, so the scene with the shape and the one without it can't
    // affect each other. The ray is slanted a little towards z, but it still meets the collider
    // beyond from all the origins in the table.
    auto cast = [](const Case& c, bool withShape, bool roundBeyond) {
        Engine engine;
        if (withShape) {
            switch (c.kind) {
            case Kind::Sphere: MakeSphere("shape", {0, 1, 0}, 1.0f); break;
            case Kind::Body: MakeBody("shape", {0, 0, 0}); break;
            case Kind::Box: MakeBox("shape", {0, 1, 0}, {2, 2, 2}); break;
            // The layer comes before the turn in the argument list, so layer 0 is spelled out here
            // to reach the turn.
            case Kind::TurnedBox: MakeBox("shape", {0, 1, 0}, {2, 2, 2}, 0, 30); break;
            }
        }
        if (roundBeyond)
            MakeSphere("beyond", {4, 1, 0}, 1.0f);
        else
            MakeBox("beyond", {4, 1, 0}, {1, 2, 1});
        // Read while its engine still stands.
        const auto hit = Physics::Raycast(c.origin, {1, 0, 0.1f});
        // The name is copied into a string here because the engine ends with this call. After that
        // the caller may use the plain numbers of the hit, but should not ask it for its object.
        return hit ? std::optional<std::pair<std::string, RaycastHit>>({hit->gameObject()->name(), *hit})
                   : std::nullopt;
    };
    for (const Case& c : cases)
        for (const bool round : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (round ? ", a sphere beyond" : ", a box beyond"));
            // The second cast is the control: the same ray at the same target with nothing around
            // its origin.
            const auto hit = cast(c, true, round), alone = cast(c, false, round);
            ASSERT_TRUE(hit);
            ASSERT_TRUE(alone);
            EXPECT_EQ(hit->first, "beyond");
            // Compared for exact equality, not nearness: the shape around the origin may not shift
            // the answer even by a rounding step, for example by restarting the ray from where it
            // leaves the shape.
            EXPECT_EQ(hit->second.distance, alone->second.distance);
            EXPECT_EQ(hit->second.point, alone->second.point);
            EXPECT_EQ(hit->second.normal, alone->second.normal);
        }
}

// One row of the filter table. The expected set is the same for rays, sphere casts and overlaps,
// so a query that reads the mask or the trigger setting differently from the others fails.
struct FilterCase {
    const char* name;
    // One bit for each layer. Layer 31 is the sign bit of this type, so a mask holding it is
    // negative.
    int32_t mask;
    QueryTriggerInteraction triggers;
    std::set<std::string> expected;
};

class PhysicsQueryFilter : public ::testing::TestWithParam<FilterCase> {};

// All four spheres lie on the cast's line and within reach of the overlap sphere: from x = 5 the
// outermost centres, at 2 and 8, are 3 away and the radius is 4. Only the mask and the trigger
// setting can therefore leave one out.
TEST_P(PhysicsQueryFilter, MasksAndTriggersSelectTheSameCollidersInEveryQuery) {
    const auto& c = GetParam();
    Engine engine;
    // The number after the radius is the layer, and a true after that makes the collider a
    // trigger. The names spell out both.
    MakeSphere("solid3", {2, 0, 0}, 0.5f, 3);
    MakeSphere("trigger3", {4, 0, 0}, 0.5f, 3, true);
    MakeSphere("solid5", {6, 0, 0}, 0.5f, 5);
    MakeSphere("trigger31", {8, 0, 0}, 0.5f, 31, true);

    std::set<std::string> rayAll, castAll;
    for (auto& h : Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100, c.mask, c.triggers))
        rayAll.insert(h.gameObject()->name());
    for (auto& h : Physics::SphereCastAll({0, 0, 0}, 0.25f, {1, 0, 0}, 100, c.mask, c.triggers))
        castAll.insert(h.gameObject()->name());
    EXPECT_EQ(rayAll, c.expected) << c.name;
    EXPECT_EQ(castAll, c.expected) << c.name;
    EXPECT_EQ(Names(Physics::OverlapSphere({5, 0, 0}, 4, c.mask, c.triggers)), c.expected) << c.name;
    // The yes or no form has to agree with the list: true exactly when something is expected.
    EXPECT_EQ(Physics::CheckSphere({5, 0, 0}, 4, c.mask, c.triggers), !c.expected.empty()) << c.name;
}

// Layer 31 is written as 1u << 31 and then cast, so that the shift is done on an unsigned value.
// The row with layer 31 and no triggers expects nothing, because the one collider on that layer is
// a trigger.
INSTANTIATE_TEST_SUITE_P(
    Table, PhysicsQueryFilter,
    ::testing::Values(
        FilterCase{
            "everything", kAllLayers, QueryTriggerInteraction::Collide, {"solid3", "trigger3", "solid5", "trigger31"}},
        FilterCase{"no triggers", kAllLayers, QueryTriggerInteraction::Ignore, {"solid3", "solid5"}},
        FilterCase{"layer 3", 1 << 3, QueryTriggerInteraction::Collide, {"solid3", "trigger3"}},
        FilterCase{"layers 5 and 31",
                   (1 << 5) | static_cast<int32_t>(1u << 31),
                   QueryTriggerInteraction::Collide,
                   {"solid5", "trigger31"}},
        FilterCase{"layer 31 without triggers", static_cast<int32_t>(1u << 31), QueryTriggerInteraction::Ignore, {}},
        FilterCase{"empty mask", 0, QueryTriggerInteraction::Collide, {}}));

TEST(PhysicsQueries, ABodysCapsuleKeepsItsHeightRangeInOverlaps) {
    // A body whose lower sphere centre is 0.8 up (foot at 0.5, radius 0.3): a radius-1 sphere
    // on the ground reaches it only within sqrt(1.3^2 - 0.8^2) = 1.0247 on the ground plane.
    Engine engine;
    MakeBody("body", {0, 0.5f, 0});
    struct Case {
        Vector3 at;
        bool found;
    };
    // The two diagonal rows are 0.72 * sqrt(2) = 1.018 and 0.73 * sqrt(2) = 1.032 from the axis,
    // one on each side of 1.0247, so a test made per axis instead of by distance would fail. The
    // last sphere is level with the capsule's axis, where the full reach of 1.3 counts and 1.29 is
    // inside.
    for (Case c : {Case{{1.02f, 0, 0}, true}, Case{{0, 0, -1.03f}, false}, Case{{0.72f, 0, 0.72f}, true},
                   Case{{0.73f, 0, 0.73f}, false}, Case{{1.29f, 1.5f, 0}, true}}) {
        EXPECT_EQ(Physics::CheckSphere(c.at, 1), c.found) << c.at.x << " " << c.at.y << " " << c.at.z;
        EXPECT_EQ(Physics::OverlapSphere(c.at, 1).size(), c.found ? 1u : 0u);
    }
}

// The cast sphere of radius 0.5 and "touching" together reach 1.3 while their centres are 1 apart,
// so they overlap before any movement. Such a collider is reported, unlike in a raycast that
// starts inside one, and it sorts first with distance 0.
TEST(PhysicsQueries, SphereCastReportsWhatItStartsInTouchWithAtDistanceZero) {
    Engine engine;
    MakeSphere("touching", {0, 0, 1}, 0.8f);
    MakeSphere("ahead", {0, 0, 5}, 0.5f);

    auto all = Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 10);
    ASSERT_EQ(Names(all), (std::vector<std::string>{"touching", "ahead"}));
    EXPECT_EQ(all[0].distance, 0.0f);
    // The normal points from the collider back to the cast sphere, even though nothing has moved
    // yet.
    EXPECT_NEAR(all[0].normal.z, -1, 1e-6f);
    EXPECT_NEAR(all[0].point.z, 0.2f, 1e-5f); // the touching sphere's point nearest the origin
    // The distance is how far the cast sphere's centre travels, 5 - 0.5 - 0.5 = 4, while the point
    // lies on the collider's surface at 4.5.
    EXPECT_NEAR(all[1].distance, 4.0f, 1e-5f);
    EXPECT_NEAR(all[1].point.z, 4.5f, 1e-5f);

    auto first = Physics::SphereCast(Ray({0, 0, 0}, {0, 0, 1}), 0.5f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "touching");
    // At z = 6 the centre is 1 from "ahead" and the two radii add up to 0.9, so the cast doesn't
    // start in touch and then moves away.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 6}, 0.4f, {0, 0, 1}, 10)) << "cast away from both";
}

TEST(PhysicsQueries, DisabledDeactivatedAndDestroyedCollidersVanishAtOnce) {
    Engine engine;
    auto* sphere = MakeSphere("s", {0, 0, 5}, 1);
    // Asks afresh on each call. No frame is run until the very end of the test, so a change has to
    // be visible to the next query by itself.
    auto hitNow = [] { return Physics::Raycast({0, 0, 0}, {0, 0, 1}).has_value(); };
    ASSERT_TRUE(hitNow());

    sphere->SetEnabled(false);
    EXPECT_FALSE(hitNow()) << "disabled";
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1).empty());
    sphere->SetEnabled(true);
    EXPECT_TRUE(hitNow()) << "enabled again";

    sphere->gameObject()->SetActive(false);
    EXPECT_FALSE(hitNow()) << "object deactivated";
    sphere->gameObject()->SetActive(true);
    ASSERT_TRUE(hitNow());

    // Taken while the collider still exists, to see what an old hit reads once it is gone.
    auto held = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    // Destroys the collider component, and the pointer must not be used after this line. The old
    // hit then gives null for the object as well as for the collider.
    GameObject::DestroyImmediate(sphere);
    EXPECT_FALSE(hitNow()) << "destroyed";
    EXPECT_FALSE(held->collider) << "an old hit reads the collider as gone";
    EXPECT_EQ(held->gameObject(), nullptr);
    EXPECT_EQ(engine.Physics().colliderCount(), 0u);

    auto* other = MakeSphere("t", {0, 0, 5}, 1);
    // Destroy only marks the object, so it is still hit until a frame has run. DestroyImmediate
    // above took effect within the call.
    GameObject::Destroy(other->gameObject());
    EXPECT_TRUE(hitNow()) << "a deferred destroy takes effect at the end of the frame";
    engine.Step(0.01);
    EXPECT_FALSE(hitNow());
}

TEST(PhysicsQueries, QueriesSeeEveryTransformAndSettingChangeAtOnce) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    auto* child = MakeSphere("child", {0, 0, 0}, 0.5f);
    child->transform()->SetParent(parent->transform());
    child->transform()->SetLocalPosition({0, 0, 5});
    // Gives -1 for no hit, which no real distance can be, so the layer checks at the end can
    // simply compare with 0.
    auto distance = [](int32_t mask = kAllLayers) {
        auto h = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, mask);
        return h ? h->distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-5f);
    parent->transform()->SetPosition({0, 0, 10});
    EXPECT_NEAR(distance(), 14.5f, 1e-5f) << "the parent moved";
    parent->transform()->SetLocalScale({2, 2, 2});
    // The scale of 2 applies to the child's local offset and to its radius: the centre is at 10 +
    // 2 * 5 = 20, the radius is 1, and the hit comes at 19.
    EXPECT_NEAR(distance(), 10 + 10 - 1, 1e-4f) << "the parent's scale moves and grows the child";
    child->SetRadius(2);
    // The radius is set in local units: 2 * 2 = 4, so 20 - 4 = 16.
    EXPECT_NEAR(distance(), 16, 1e-4f) << "radius 2 at scale 2";
    child->transform()->SetParent(nullptr); // keeps its world placement
    EXPECT_NEAR(distance(), 16, 1e-4f);
    // Moves the former parent, which would shift the child if the old link were still followed
    // anywhere.
    parent->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(distance(), 16, 1e-4f) << "no longer follows the old parent";

    child->gameObject()->SetLayer(7);
    EXPECT_LT(distance(1 << 3), 0) << "the layer change is seen";
    EXPECT_GT(distance(1 << 7), 0);
}

// Colliders at the extremes of size and place: a plane without sides and a sphere about 141,000
// units away.
TEST(PhysicsQueries, GroundPlanesAndFarObjectsAreFoundEverywhere) {
    Engine engine;
    MakeGround("plane", {0, -1, 0}, {INFINITY, INFINITY});
    MakeSphere("far", {1e5f, 0, -1e5f}, 1);

    auto down = Physics::Raycast({-3000, 10, 7000}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->gameObject()->name(), "plane");
    EXPECT_NEAR(down->distance, 11, 1e-4f);
    EXPECT_NEAR(down->normal.y, 1, 1e-6f);
    // The sphere's centre is 1 above the plane and its radius is 1.5, so the plane is listed along
    // with the far sphere.
    EXPECT_EQ(Names(Physics::OverlapSphere({1e5f, 0, -1e5f}, 1.5f)), (std::set<std::string>{"plane", "far"}));
    auto toFar = Physics::Raycast({0, 0, 0}, {1, 0, -1});
    ASSERT_TRUE(toFar);
    EXPECT_EQ(toFar->gameObject()->name(), "far");
    // The tolerance is wide because neighbouring floats are about 0.016 apart at this size. The
    // plane isn't in the way, since the ray runs level above it.
    EXPECT_NEAR(toFar->distance, 1e5f * std::sqrt(2.0f) - 1, 0.05f);
}

// Ground planes and long walls are filed apart from the grid, and masked queries look at them
// only while the mask may take one: a layer change or a collider leaving must keep that up to
// date for every kind of query.
TEST(PhysicsQueries, WideCollidersAreFoundByTheirLayersAsTheyChange) {
    Engine engine;
    GroundCollider* plane = MakeGround("plane", {0, -1, 0}, {INFINITY, INFINITY}, 2);
    BoxCollider* wall = MakeBox("wall", {0, 0, 5}, {400, 4, 1}, 4);
    // Gathers what the different queries find under one mask and checks that the yes or no forms
    // agree with it. The first ray can meet just the plane and the second just the wall, whose
    // near face is at z = 4.5, while the overlap sphere reaches both: the wall is 0.5 from its
    // centre and the plane 1.
    auto seen = [](int32_t mask) {
        std::set<std::string> names;
        if (auto h = Physics::Raycast({0, 5, 0}, {0, -1, 0}, 100, mask)) names.insert(h->gameObject()->name());
        if (auto h = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, mask)) names.insert(h->gameObject()->name());
        for (const auto& name : Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, mask))) names.insert(name);
        for (const auto& name : Names(Physics::OverlapSphere({0, 0, 4}, 1.1f, mask))) names.insert(name);
        const bool any = !names.empty();
        EXPECT_EQ(Physics::CheckSphere({0, 0, 4}, 1.1f, mask), any) << mask;
        // One ray for each collider, joined by "or", so the result has to match whether anything
        // at all was found under the mask.
        EXPECT_EQ(
            Physics::CheckRay({0, 5, 4}, {0, -1, 0}, 100, mask) || Physics::CheckRay({0, 0, 0}, {0, 0, 1}, 100, mask),
            any)
            << mask;
        return names;
    };
    using Names = std::set<std::string>;
    // From here on Names is the set type and hides the function of that name, which the lambda
    // above still calls.
    EXPECT_EQ(seen(1 << 2), (Names{"plane"}));
    EXPECT_EQ(seen(1 << 4), (Names{"wall"}));
    EXPECT_EQ(seen((1 << 2) | (1 << 4)), (Names{"plane", "wall"}));
    EXPECT_EQ(seen(1 << 3), Names{});

    // The plane moves to a layer that held nothing a moment ago, so what is known about the layers
    // in use has to lose 2 and gain 3.
    plane->gameObject()->SetLayer(3);
    EXPECT_EQ(seen(1 << 2), Names{}) << "the old layer";
    EXPECT_EQ(seen(1 << 3), (Names{"plane"})) << "the new layer";

    wall->SetEnabled(false);
    EXPECT_EQ(seen(1 << 4), Names{}) << "the wall left";
    // The wall's leaving must take away its own layer and no other.
    EXPECT_EQ(seen(1 << 3), (Names{"plane"})) << "the plane stays";
    wall->SetEnabled(true);
    EXPECT_EQ(seen(1 << 4), (Names{"wall"})) << "the wall is back";

    GameObject::DestroyImmediate(plane->gameObject());
    EXPECT_EQ(seen(1 << 3), Names{}) << "the plane left";
    EXPECT_EQ(seen(kAllLayers), (Names{"wall"}));
}

// A collider is filed as staying put until its object has a body and as moving while it has
// one; whichever way it is filed when it moves, gains or loses its body (also with a move not
// yet caught up), every query finds it where it is and nowhere else.
TEST(PhysicsQueries, AColliderGainingOrLosingABodyIsFoundWhereItIs) {
    enum class Step { Nothing, AddBody, RemoveBody };
    struct Case {
        const char* name;
        Vector3 to; // where it is moved first
        Step then;
    };
    // The rows run in this order on one and the same sphere, so each starts from the place and
    // components left by the one before. Moving or dropping a row changes what the later ones
    // test, and the removal needs an earlier row to have added a body.
    const Case cases[] = {
        {"filed as staying put", {1, 1, 1}, Step::Nothing},
        {"given a body", {1, 1, 1}, Step::AddBody},
        {"moved, then given a body", {3.5f, 1, -2}, Step::AddBody},
        {"moved across cells with its body", {-7.9f, 1, 6.1f}, Step::Nothing},
        {"moved, then its body taken away", {0.2f, 1, 12}, Step::RemoveBody},
        {"moved without a body", {-3, 1, -3}, Step::Nothing},
        {"moved onto a cell corner, then given a body", {0, 1, 0}, Step::AddBody},
    };
    Engine engine;
    auto* sphere = MakeSphere("s", {1, 1, 1}, 0.5f);
    GameObject* go = sphere->gameObject();
    Vector3 was{1, 1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No query runs between the move and the change of body, so the move is still pending when
        // the collider is filed anew.
        go->transform()->SetPosition(c.to);
        if (c.then == Step::AddBody) go->AddComponent<Rigidbody>()->SetUseGravity(false);
        if (c.then == Step::RemoveBody) GameObject::DestroyImmediate(go->GetComponent<Rigidbody>());
        EXPECT_EQ(Physics::OverlapSphere(c.to, 0.1f).size(), 1u);
        // The probe's centre is 0.05 outside the surface and its radius is 0.1, so the collider
        // has to be found by its edge as well as by its middle.
        EXPECT_TRUE(Physics::CheckSphere(c.to + Vector3{0.55f, 0, 0}, 0.1f));
        // Asked only when the sphere has moved. Otherwise the old place is the present one and the
        // check would fail.
        if (!(was == c.to)) {
            EXPECT_FALSE(Physics::CheckSphere(was, 0.1f)) << "gone from where it was";
        }
        // Starts 5 away from the centre along each direction, so the surface is met at 5 - 0.5 =
        // 4.5 from the side, from the front and from above.
        for (Vector3 d : {Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{0, -1, 0}}) {
            auto hit = Physics::Raycast(c.to - d * 5.0f, d, 10);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
            EXPECT_EQ(hit->collider.Get(), sphere);
        }
        was = c.to;
    }
}

// The sphere of radius 100 is large enough that a ray down from y = 200 would meet it, so the
// refusals there come from the bad argument and not from a miss.
TEST(PhysicsQueries, BadArgumentsFindNothing) {
    Engine engine;
    MakeSphere("s", {0, 0, 0}, 100);
    const float nan = NAN;
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {1, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 200, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 200, 0}, {0, -1, 0}, -1));
    EXPECT_FALSE(Physics::Raycast({0, 200, 0}, {0, -1, 0}, nan));
    EXPECT_FALSE(Physics::SphereCast({0, 200, 0}, -1, {0, -1, 0}));
    EXPECT_FALSE(Physics::SphereCast({0, 200, 0}, nan, {0, -1, 0}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1).empty());
    EXPECT_TRUE(Physics::OverlapSphere({nan, 0, 0}, 1).empty());
    // An infinite radius is refused, although an infinite ray length is allowed further down.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, INFINITY));
    EXPECT_TRUE(Physics::Raycast({0, 200, 0}, {0, -1, 0}, INFINITY)) << "an unbounded ray is fine";
}

TEST(PhysicsQueries, WithoutAnEngineNothingIsFound) {
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    // Starts with three empty references to show that the list is emptied even when there is no
    // engine to ask.
    std::vector<Ref<Collider>> out(3);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, out), 0u);
    EXPECT_TRUE(out.empty());
}

// The first query finds both spheres, whose surfaces are 0.5 from its centre with a radius of 0.6.
// The second finds one, so a call that added to the list instead of replacing its contents would
// leave three entries.
TEST(PhysicsQueries, OverlapIntoACallersListReusesIt) {
    Engine engine;
    MakeSphere("a", {0, 0, 0}, 1);
    MakeSphere("b", {3, 0, 0}, 1);
    std::vector<Ref<Collider>> out;
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1.5f, 0, 0}, 0.6f, out), 2u);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.5f, out), 1u);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->gameObject()->name(), "a");
}

// Unlike the set form of Names it keeps order and repeats, which the tests on listing order depend
// on.
std::vector<std::string> Ordered(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> out;
    for (auto& c : colliders) out.push_back(c ? c->gameObject()->name() : "<gone>");
    return out;
}

// Lists and ties come in the order the colliders were made, however the grid files them:
// the same scene with every cell size answers alike.
class PhysicsQueryOrder : public ::testing::TestWithParam<float> {};

TEST_P(PhysicsQueryOrder, TiesAndListsFollowTheCollidersNotTheCells) {
    Engine engine;
    // Set while the scene is still empty, and asserted, since a refused size would leave the run
    // testing another cell size than the one named.
    ASSERT_TRUE(engine.Physics().SetCellSize(GetParam()));
    // Made right to left, so that cell order and making order disagree; "b" and "a" share the
    // face the ray enters at x = 5.
    MakeSphere("east", {7, 0, 0.5f}, 0.5f);
    MakeBox("b", {5.5f, 0, 0.6f}, {1, 1, 1.5f});
    // In z, "b" covers -0.15 to 1.35 and "a" covers -1.35 to 0.15, so a ray at z = 0 enters both
    // at x = 5 and only the making order can decide between them.
    MakeBox("a", {5.5f, 0, -0.6f}, {1, 1, 1.5f});
    MakeSphere("west", {-3, 0, 0}, 0.5f);
    MakeSphere("south", {1, 0, -3}, 0.5f);

    auto first = Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "b") << "an equal distance goes to the earlier collider";
    // "b" and "a" tie at 5. "east" is merely grazed: its middle is 0.5 to the side and its radius
    // is 0.5, and such a touch still counts.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0})), (std::vector<std::string>{"b", "a", "east"}));
    // An overlap has no distances to sort by, so the list is in plain making order.
    EXPECT_EQ(Ordered(Physics::OverlapSphere({1, 0, 0}, 6.5f)),
              (std::vector<std::string>{"east", "b", "a", "west", "south"}));
    // The swept sphere meets both boxes at 5 - 0.25 = 4.75, and the tie goes to the earlier one as
    // it does for the ray.
    auto cast = Physics::SphereCast({0, 0, 0}, 0.25f, {1, 0, 0});
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->gameObject()->name(), "b");
}

// From cells smaller than any collider here, which spread each over several, to cells wider than
// the whole scene.
INSTANTIATE_TEST_SUITE_P(CellSizes, PhysicsQueryOrder, ::testing::Values(0.5f, 1.0f, 4.0f, 25.0f));

TEST(PhysicsQueries, CollidersAcrossCellEdgesAndManyCellsAreFoundOnceWhereverTheyMove) {
    Engine engine; // cells of 4
    // Filed in the cell left of x = 4 by its middle, it reaches 0.3 into the next one.
    auto* edge = MakeSphere("edge", {3.99f, 0, 1}, 0.3f);
    // The sphere ends at x = 4.29, so this tiny probe at 4.28 lies wholly in the next cell and
    // touches it there.
    EXPECT_EQ(Names(Physics::OverlapSphere({4.28f, 0, 1}, 0.01f)), (std::set<std::string>{"edge"}));
    auto down = Physics::Raycast({4.2f, 5, 1}, {0, -1, 0});
    ASSERT_TRUE(down) << "a ray down just inside the next cell";
    EXPECT_EQ(down->gameObject()->name(), "edge");
    EXPECT_TRUE(Physics::Raycast({4.2f, 0, -20}, {0, 0, 1}, 40)) << "a ray along the cell edge";

    // A wall over many cells comes once, and only where it is now.
    auto* wall = MakeBox("wall", {0, 0, 10}, {60, 2, 1});
    // Counts the list itself and not a set of names, so a wall listed once for each cell would
    // show up. The other entry is "edge".
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 40).size(), 2u);
    // Runs along the wall's whole length of 60 and so through all the cells it spans there, yet
    // may list it once only.
    EXPECT_EQ(Physics::RaycastAll({-40, 0, 10}, {1, 0, 0}).size(), 1u) << "a ray inside it leaves it";
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 1u);
    wall->transform()->SetPosition({100, 0, -30});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20));
    // The wall now covers x from 70 to 130, so this ray meets it right at its end.
    EXPECT_TRUE(Physics::Raycast({70, 0, 0}, {0, 0, -1}));

    // The small one crossing cells step by step stays found, and leaves no trace behind.
    for (int i = 0; i < 40; ++i) {
        // Moves 0.37 in x and -0.41 in z each time, up to about (18.4, -15), so cell edges are
        // crossed in both directions and at different steps.
        const Vector3 at{3.99f + 0.37f * static_cast<float>(i), 0, 1 - 0.41f * static_cast<float>(i)};
        edge->transform()->SetPosition(at);
        ASSERT_EQ(Names(Physics::OverlapSphere(at + Vector3{0.29f, 0, 0}, 0.005f)), (std::set<std::string>{"edge"}))
            << "step " << i;
        // The probe is 0.71 from the present centre and clear of it, but only about 0.16 from the
        // centre one step back, so a sphere still filed at its last place would be found.
        ASSERT_TRUE(Physics::OverlapSphere(at - Vector3{0.5f, 0, -0.5f}, 0.1f).empty()) << "step " << i;
    }
}

} // namespace

// The spatial hash against brute force: the same answers over many random scenes and queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SpatialHash.h"

using namespace engine;
using namespace physics_test;

namespace {

class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    float Uniform(float lo, float hi) {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>((m_state >> 40) & 0xffffff) / 16777216.0f;
    }
    int Int(int n) { return std::min(n - 1, static_cast<int>(Uniform(0, static_cast<float>(n)))); }

private:
    uint64_t m_state;
};

struct Scene {
    std::vector<Ref<Collider>> colliders;

    void Build(Rng& rng, int count, float extent) {
        for (int i = 0; i < count; ++i) {
            Vector3 at{rng.Uniform(-extent, extent), rng.Uniform(-1, 3), rng.Uniform(-extent, extent)};
            int layer = rng.Int(4);
            Collider* c = nullptr;
            switch (rng.Int(5)) {
            case 0: c = MakeSphere("s", at, rng.Uniform(0.1f, 3), layer, rng.Int(3) == 0); break;
            case 1: c = MakeBody("c", at, layer); break;
            case 2: c = MakeBox("b", at, {rng.Uniform(0.1f, 12), rng.Uniform(0.1f, 3), rng.Uniform(0.1f, 2)}, layer,
                                rng.Uniform(0, 360));
                break;
            case 3: c = MakeGround("g", at, {rng.Uniform(1, 30), rng.Uniform(1, 30)}, layer); break;
            default: {
                // Sizes that span many cells, up to the large list.
                c = MakeBox("wall", at, {rng.Uniform(20, 90), 2, rng.Uniform(0.5f, 60)}, layer, rng.Uniform(0, 90));
                break;
            }
            }
            colliders.push_back(c->GetRef());
        }
    }
    void MoveSome(Rng& rng, float extent) {
        for (auto& r : colliders)
            if (Collider* c = r.Get(); c && rng.Int(2) == 0)
                c->transform()->SetPosition({rng.Uniform(-extent, extent), rng.Uniform(-1, 3), rng.Uniform(-extent, extent)});
    }
    void DestroySome(Rng& rng) {
        for (auto& r : colliders)
            if (Collider* c = r.Get(); c && rng.Int(5) == 0) {
                if (rng.Int(2) == 0) GameObject::DestroyImmediate(c->gameObject());
                else c->SetEnabled(false);
            }
    }
    template <class F>
    void ForEachLive(F&& f) const {
        for (auto& r : colliders)
            if (Collider* c = r.Get(); c && c->inWorld()) f(*c);
    }
};

bool Passes(const Collider& c, int32_t mask, QueryTriggerInteraction q) {
    if (c.isTrigger() && q == QueryTriggerInteraction::Ignore) return false;
    return (static_cast<uint32_t>(mask) >> c.layer()) & 1u;
}

struct Query {
    Vector3 origin, direction;
    float radius, distance;
    int32_t mask;
    QueryTriggerInteraction triggers;
};

Query RandomQuery(Rng& rng, float extent) {
    Query q;
    q.origin = {rng.Uniform(-extent, extent), rng.Uniform(-2, 5), rng.Uniform(-extent, extent)};
    switch (rng.Int(4)) {
    case 0: q.direction = {0, -1, 0}; break;
    case 1: q.direction = {rng.Uniform(-1, 1), 0, rng.Uniform(-1, 1)}; break;
    default: q.direction = {rng.Uniform(-1, 1), rng.Uniform(-1, 1), rng.Uniform(-1, 1)}; break;
    }
    if (q.direction.SqrMagnitude() < 1e-4f) q.direction = {1, 0, 0};
    q.direction = q.direction.Normalized();
    q.radius = rng.Uniform(0.05f, 4);
    q.distance = rng.Int(4) == 0 ? INFINITY : rng.Uniform(0, 3 * extent);
    q.mask = rng.Int(3) == 0 ? kAllLayers : static_cast<int32_t>(1 + rng.Int(15));
    q.triggers = rng.Int(2) == 0 ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
    return q;
}

void CompareWithBruteForce(const Scene& scene, const Query& q, const std::string& where) {
    // Overlap.
    std::set<Collider*> expected, got;
    const Shape sphere = Shape::Sphere(q.origin, q.radius);
    scene.ForEachLive([&](Collider& c) {
        if (Passes(c, q.mask, q.triggers) && Shape::Overlap(sphere, c.WorldShape())) expected.insert(&c);
    });
    for (auto& r : Physics::OverlapSphere(q.origin, q.radius, q.mask, q.triggers)) got.insert(r.Get());
    EXPECT_EQ(got, expected) << where << " overlap";
    EXPECT_EQ(Physics::CheckSphere(q.origin, q.radius, q.mask, q.triggers), !expected.empty()) << where;

    // Rays and sphere casts: every hit and its distance. Queries take any direction and make
    // it unit length themselves; the brute force does the same, for equal answers.
    const Vector3 unit = q.direction / q.direction.Magnitude();
    for (bool isSphere : {false, true}) {
        std::map<Collider*, float> want;
        scene.ForEachLive([&](Collider& c) {
            if (!Passes(c, q.mask, q.triggers)) return;
            auto h = c.WorldShape().Cast(q.origin, unit, isSphere ? q.radius : 0.0f, q.distance, isSphere);
            if (h) want[&c] = h->distance;
        });
        auto hits = isSphere ? Physics::SphereCastAll(q.origin, q.radius, q.direction, q.distance, q.mask, q.triggers)
                             : Physics::RaycastAll(q.origin, q.direction, q.distance, q.mask, q.triggers);
        std::map<Collider*, float> have;
        for (size_t i = 0; i < hits.size(); ++i) {
            have[hits[i].collider.Get()] = hits[i].distance;
            if (i > 0) {
                EXPECT_LE(hits[i - 1].distance, hits[i].distance) << where << " order";
            }
        }
        ASSERT_EQ(have.size(), want.size()) << where << (isSphere ? " sphere cast" : " ray");
        for (auto& [c, d] : want) {
            ASSERT_TRUE(have.count(c)) << where;
            EXPECT_FLOAT_EQ(have[c], d) << where;
        }
        auto first = isSphere ? Physics::SphereCast(q.origin, q.radius, q.direction, q.distance, q.mask, q.triggers)
                              : Physics::Raycast(q.origin, q.direction, q.distance, q.mask, q.triggers);
        ASSERT_EQ(first.has_value(), !want.empty()) << where;
        if (first) {
            float nearest = INFINITY;
            for (auto& [c, d] : want) nearest = std::min(nearest, d);
            EXPECT_FLOAT_EQ(first->distance, nearest) << where << (isSphere ? " first sphere cast" : " first ray");
        }
    }
}

class SpatialHashAgreement : public ::testing::TestWithParam<float> {};

TEST_P(SpatialHashAgreement, QueriesMatchBruteForceAsTheSceneChanges) {
    const float cellSize = GetParam();
    Engine engine;
    ASSERT_TRUE(engine.Physics().SetCellSize(cellSize));
    Rng rng(12345 + static_cast<uint64_t>(cellSize * 10));
    const float extent = 60;
    Scene scene;
    scene.Build(rng, 400, extent);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 150; ++i)
            CompareWithBruteForce(scene, RandomQuery(rng, extent),
                                  "round " + std::to_string(round) + " query " + std::to_string(i));
        scene.MoveSome(rng, extent);
        scene.DestroySome(rng);
        scene.Build(rng, 50, extent);
    }
    EXPECT_FALSE(engine.Physics().SetCellSize(2)) << "not while colliders are in";
}

INSTANTIATE_TEST_SUITE_P(CellSizes, SpatialHashAgreement, ::testing::Values(0.5f, 4.0f, 25.0f));

TEST(SpatialHash, ReportsEachIdOnceFromTheCellsItCovers) {
    SpatialHash hash(2);
    EXPECT_EQ(hash.RangeOf({{-1, 0, 0.5f}, {3, 1, 0.9f}}), (SpatialHash::CellRange{-1, 0, 1, 0, false}));
    EXPECT_TRUE(hash.RangeOf({{-100, 0, -100}, {100, 0, 100}}).large);
    EXPECT_TRUE(hash.RangeOf({{-INFINITY, 0, 0}, {INFINITY, 0, 0}}).large);
    EXPECT_TRUE(hash.RangeOf({{NAN, 0, 0}, {1, 0, 0}}).large);

    // Id 7 spans cells x -1..1, z 0..1; id 8 one cell; id 9 is large.
    auto range7 = hash.Insert(7, {{-1, 0, 0.5f}, {3, 1, 2.5f}});
    hash.Insert(8, {{4.5f, 0, 0.5f}, {5, 1, 1}});
    auto range9 = hash.Insert(9, {{-INFINITY, 0, -INFINITY}, {INFINITY, 0, INFINITY}});
    auto inRect = [&](float x0, float z0, float x1, float z1) {
        std::vector<uint32_t> seen;
        hash.ForEachInRect(x0, z0, x1, z1, [&](const SpatialHash::Entry& e) {
            seen.push_back(e.id);
            return true;
        });
        return seen;
    };
    EXPECT_EQ(inRect(-10, -10, 10, 10), (std::vector<uint32_t>{7, 8, 9}));
    EXPECT_EQ(inRect(2.5f, 2.5f, 2.6f, 2.6f), (std::vector<uint32_t>{7, 9}));
    EXPECT_EQ(inRect(6.1f, 0, 7, 1), (std::vector<uint32_t>{9}));

    // A ray walks the cells in order; an id comes once, with the distance into its first cell.
    std::vector<std::pair<uint32_t, float>> along;
    hash.ForEachAlongRay({-10, 0, 1}, {1, 0, 0}, INFINITY, [&](const SpatialHash::Entry& e, float enter) {
        along.emplace_back(e.id, enter);
        return true;
    });
    ASSERT_EQ(along.size(), 3u);
    EXPECT_EQ(along[0], (std::pair<uint32_t, float>{9, 0.0f}));
    EXPECT_EQ(along[1].first, 7u);
    EXPECT_NEAR(along[1].second, 8, 1e-5f);
    EXPECT_EQ(along[2].first, 8u);
    EXPECT_NEAR(along[2].second, 14, 1e-5f);
    along.clear();
    hash.ForEachAlongRay({0.5f, 0, 3.9f}, {0, 0, -1}, 1.0f, [&](const SpatialHash::Entry& e, float enter) {
        along.emplace_back(e.id, enter);
        return true;
    });
    EXPECT_EQ(along.size(), 2u) << "down the column the large id and 7, once";

    hash.Update(7, range7, {{10, 0, 10}, {10.5f, 0, 10.5f}});
    EXPECT_EQ(range7, (SpatialHash::CellRange{5, 5, 5, 5, false}));
    EXPECT_EQ(inRect(-10, -10, 3.9f, 4), (std::vector<uint32_t>{9}));
    hash.Update(7, range7, {{10.1f, 0, 10}, {10.6f, 2, 10.5f}});
    hash.ForEachInRect(10, 10, 10, 10, [&](const SpatialHash::Entry& e) {
        if (e.id == 7) {
            EXPECT_EQ(e.bounds.max.y, 2) << "bounds refreshed in place";
        }
        return true;
    });
    hash.Remove(7, range7);
    hash.Remove(9, range9);
    EXPECT_EQ(inRect(-100, -100, 100, 100), (std::vector<uint32_t>{8}));
}

} // namespace

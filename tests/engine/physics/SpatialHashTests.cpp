// The spatial hash against brute force: the same answers over many random scenes and queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/LogCapture.h"
#include "engine/physics/RayBoundsTest.h"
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
            case 2:
                c = MakeBox("b", at, {rng.Uniform(0.1f, 12), rng.Uniform(0.1f, 3), rng.Uniform(0.1f, 2)}, layer,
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
                c->transform()->SetPosition(
                    {rng.Uniform(-extent, extent), rng.Uniform(-1, 3), rng.Uniform(-extent, extent)});
    }
    void DestroySome(Rng& rng) {
        for (auto& r : colliders)
            if (Collider* c = r.Get(); c && rng.Int(5) == 0) {
                if (rng.Int(2) == 0)
                    GameObject::DestroyImmediate(c->gameObject());
                else
                    c->SetEnabled(false);
            }
    }
    template <class F> void ForEachLive(F&& f) const {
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
        if (!isSphere) {
            EXPECT_EQ(Physics::CheckRay(q.origin, q.direction, q.distance, q.mask, q.triggers), !want.empty())
                << where << " ray check";
        }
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

TEST(SpatialHash, FilesByWidthAndReportsEachIdOnce) {
    SpatialHash hash(2);
    // 7 spans cells x -1..1, z 0..1; 8 is filed in cell (2, 0) by its middle but reaches into
    // cell (3, 0); 9 is endless; 10 covers too many cells.
    hash.Insert(7, {{-1, 0, 0.5f}, {3, 1, 2.5f}});
    hash.Insert(8, {{5.6f, 0, 0.5f}, {6.2f, 1, 1}});
    hash.Insert(9, {{-INFINITY, 0, -INFINITY}, {INFINITY, 0, INFINITY}});
    hash.Insert(10, {{-100, 0, -100}, {100, 0, 100}});
    EXPECT_EQ(hash.FilingOf(7), SpatialHash::Filing::Spread);
    EXPECT_EQ(hash.FilingOf(8), SpatialHash::Filing::Single);
    EXPECT_EQ(hash.FilingOf(9), SpatialHash::Filing::Large);
    EXPECT_EQ(hash.FilingOf(10), SpatialHash::Filing::Large);
    EXPECT_EQ(hash.FilingOf(11), SpatialHash::Filing::None);
    EXPECT_NEAR(hash.singleReach(), 0.3f, 1e-6f);

    auto inRect = [&](float x0, float z0, float x1, float z1) {
        std::multiset<uint32_t> seen;
        hash.ForEachInRect(x0, z0, x1, z1, [&](const SpatialHash::Entry& e) {
            seen.insert(e.id());
            return true;
        });
        return seen;
    };
    EXPECT_EQ(inRect(-10, -10, 10, 10), (std::multiset<uint32_t>{7, 8, 9, 10}));
    EXPECT_EQ(inRect(2.5f, 2.5f, 2.6f, 2.6f), (std::multiset<uint32_t>{7, 9, 10}));
    EXPECT_EQ(inRect(6.2f, 0, 7, 1), (std::multiset<uint32_t>{8, 9, 10})) << "met from the next cell";
    EXPECT_EQ(inRect(6.6f, 0, 7, 1), (std::multiset<uint32_t>{9, 10}));
    EXPECT_EQ(inRect(5, 0, 5.5f, 1), (std::multiset<uint32_t>{9, 10})) << "in a cell it reaches, but clear of it";
    EXPECT_EQ(inRect(101, 0, 102, 1), (std::multiset<uint32_t>{9})) << "a large one clear of it";

    // A ray walks the cells in order; an id comes once, with a distance no hit on it precedes.
    std::vector<std::pair<uint32_t, float>> along;
    hash.ForEachAlongRay({-10, 0, 1}, {1, 0, 0}, INFINITY, [&](const SpatialHash::Entry& e, float enter) {
        along.emplace_back(e.id(), enter);
        return true;
    });
    ASSERT_EQ(along.size(), 4u);
    EXPECT_EQ(along[0].second, 0.0f);
    EXPECT_EQ(along[1].second, 0.0f);
    EXPECT_EQ(along[2].first, 7u);
    EXPECT_LE(along[2].second, 9.0f);
    EXPECT_EQ(along[3].first, 8u);
    EXPECT_LE(along[3].second, 15.6f);
    along.clear();
    hash.ForEachAlongRay({0.5f, 0, 3.9f}, {0, 0, -1}, 2.0f, [&](const SpatialHash::Entry& e, float enter) {
        along.emplace_back(e.id(), enter);
        return true;
    });
    EXPECT_EQ(along.size(), 3u) << "down the column the large ids and 7, once";

    // Moving within its cell, into another and out to many cells; then taken out.
    hash.Update(8, {{4.1f, 0, 0.1f}, {4.4f, 2, 0.4f}});
    EXPECT_EQ(inRect(4.2f, 0.2f, 4.2f, 0.2f).count(8), 1u);
    hash.Update(8, {{10, 0, 10}, {10.5f, 0, 10.5f}});
    EXPECT_EQ(inRect(-10, -10, 3.9f, 4).count(8), 0u);
    EXPECT_EQ(inRect(10.2f, 10.2f, 10.2f, 10.2f).count(8), 1u);
    hash.Update(8, {{10, 0, 10}, {17, 0, 10.5f}});
    EXPECT_EQ(hash.FilingOf(8), SpatialHash::Filing::Spread);
    EXPECT_EQ(inRect(10, 10, 17, 11).count(8), 1u) << "once, though in four cells";
    hash.Update(7, {{10.1f, 0, 10}, {10.6f, 2, 10.5f}});
    EXPECT_EQ(hash.FilingOf(7), SpatialHash::Filing::Single);
    hash.ForEachInRect(10, 10, 10, 10, [&](const SpatialHash::Entry& e) {
        if (e.id() == 7) {
            EXPECT_EQ(e.bounds.max.y, 2) << "bounds refreshed";
        }
        return true;
    });
    hash.Remove(7);
    hash.Remove(9);
    hash.Remove(10);
    EXPECT_EQ(inRect(-100, -100, 100, 100), (std::multiset<uint32_t>{8}));
    hash.Remove(8);
    EXPECT_TRUE(hash.empty());
    EXPECT_EQ(hash.singleReach(), 0.0f);
}

// Single-cell ids filed in a crowd move about and leave; the swaps that fill the gaps keep
// every id findable in its own cell.
TEST(SpatialHash, ACrowdMovingAcrossCellsStaysFindable) {
    SpatialHash hash(1);
    std::vector<Bounds> at(64);
    auto place = [&](uint32_t id, float x, float z) { at[id] = {{x - 0.3f, 0, z - 0.3f}, {x + 0.3f, 2, z + 0.3f}}; };
    for (uint32_t id = 0; id < 64; ++id) {
        place(id, static_cast<float>(id % 4) * 0.2f, static_cast<float>(id / 16) * 0.2f);
        hash.Insert(id, at[id]);
    }
    for (int round = 0; round < 20; ++round) {
        for (uint32_t id = static_cast<uint32_t>(round) % 3; id < 64; id += 3) {
            place(id, at[id].center().x + 0.37f * static_cast<float>(round % 5 - 2), at[id].center().z + 0.45f);
            hash.Update(id, at[id]);
        }
        for (uint32_t id = 0; id < 64; ++id) {
            if (hash.FilingOf(id) == SpatialHash::Filing::None) continue;
            const Vector3 c = at[id].center();
            int found = 0;
            hash.ForEachAtPoint(c.x, c.z, [&](const SpatialHash::Entry& e) {
                if (e.id() == id) {
                    ++found;
                    EXPECT_EQ(e.bounds.min.x, at[id].min.x);
                }
                return true;
            });
            ASSERT_EQ(found, 1) << "round " << round << " id " << id;
        }
        if (round % 4 == 3) hash.Remove(static_cast<uint32_t>(round));
    }
}

TEST(SpatialHash, RefusesIdsBeyondItsIdBits) {
    LogCapture log;
    SpatialHash hash(4);
    const Bounds b{{0, 0, 0}, {1, 1, 1}};
    hash.Insert(1u << 29, b);
    hash.Update(0xffffffffu, b);
    EXPECT_EQ(hash.FilingOf(1u << 29), SpatialHash::Filing::None);
    EXPECT_TRUE(hash.empty());
    EXPECT_TRUE(log.Contains("cannot file id"));
    hash.Insert(5, b);
    EXPECT_EQ(hash.FilingOf(5), SpatialHash::Filing::Single);
}

// A meeting walk hands on exactly the ids whose bounds Bounds::Intersects finds meeting the box:
// bounds with a NaN side, signed zeros and endless sides included, in cells and in the large run.
TEST(SpatialHash, AMeetingWalkHandsOnWhatIntersectsTheBox) {
    const float nan = NAN, inf = INFINITY;
    const std::vector<Bounds> filed = {
        {{0.5f, 0, 0.5f}, {1.0f, 2, 1.0f}},
        {{1.0f, 0, 1.0f}, {1.5f, 2, 1.5f}},            // a corner on the box's corner
        {{-0.0f, -0.0f, -0.0f}, {0.25f, 0.0f, 0.25f}}, // flat, at negative zeros
        {{0.2f, nan, 0.2f}, {0.4f, 1, 0.4f}},          // a NaN bottom, in a cell
        {{0.2f, 0, 0.2f}, {0.4f, nan, 0.4f}},          // a NaN top, in a cell
        {{0.3f, -inf, 0.3f}, {0.6f, inf, 0.6f}},       // endless height, in a cell
        {{3.0f, 0, 0.1f}, {3.4f, 1, 0.6f}},            // clear of the box along x
        {{0.1f, 5, 0.1f}, {0.4f, 6, 0.4f}},            // clear of it above
        {{-9.0f, -1, -3.0f}, {9.0f, 0.5f, 3.0f}},      // across several cells
        {{nan, 0, 0}, {1, 1, 1}},                      // not comparable: the large run
        {{-inf, 0, -inf}, {inf, 0, inf}},              // endless: the large run
        {{-inf, 7, -inf}, {inf, 8, inf}},              // endless, clear above
    };
    const Bounds boxes[] = {
        {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},    {{-0.0f, -0.0f, -0.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, {-0.0f, -0.0f, -0.0f}}, {{0.2f, -inf, 0.2f}, {0.4f, inf, 0.4f}},
        {{1.0f, 2.0f, 1.0f}, {1.0f, 2.0f, 1.0f}},    {{-20.0f, -20.0f, -20.0f}, {20.0f, 20.0f, 20.0f}},
        {{0.0f, nan, 0.0f}, {1.0f, 1.0f, 1.0f}},
    };
    for (float cellSize : {0.5f, 2.0f}) {
        SpatialHash hash(cellSize);
        for (uint32_t id = 0; id < filed.size(); ++id) hash.Insert(id, filed[id], id % 5);
        for (size_t k = 0; k < std::size(boxes); ++k)
            for (uint64_t largeTags : {uint64_t{0}, ~uint64_t{0}}) {
                SCOPED_TRACE("cell size " + std::to_string(cellSize) + ", box " + std::to_string(k) +
                             (largeTags ? ", large ones too" : ", large ones left out"));
                std::multiset<uint32_t> want, got;
                for (uint32_t id = 0; id < filed.size(); ++id)
                    if ((largeTags || hash.FilingOf(id) != SpatialHash::Filing::Large) &&
                        filed[id].Intersects(boxes[k]))
                        want.insert(id);
                hash.ForEachMeetingBox(boxes[k], largeTags, [&](const SpatialHash::Entry& e) {
                    got.insert(e.id());
                    return true;
                });
                EXPECT_EQ(got, want);
            }
    }
}

// Ids filed as settled lie in every cell they cover, however narrow, and leave the reach to the
// ids that move; every walk still meets each of them as it meets the same ids filed by their
// middles. Refiles keep an id settled or not as it was filed.
TEST(SpatialHash, SettledIdsAreMetAsIdsFiledByTheirMiddles) {
    const std::vector<Bounds> small = {
        {{0.6f, 0, 0.6f}, {1.4f, 2, 1.4f}},          // inside one cell
        {{1.7f, 0, 0.5f}, {2.5f, 3, 1.0f}},          // across an x edge
        {{3.6f, 0, 1.6f}, {4.3f, 1, 2.4f}},          // across a corner
        {{-0.4f, 0, -0.9f}, {0.3f, 1, -0.2f}},       // across both axes at the origin
        {{-0.0f, -0.0f, -0.0f}, {0.0f, 0.0f, 0.0f}}, // a point at negative zeros, on edges
        {{-2.0f, 1, 3.0f}, {-1.0f, 1, 4.0f}},        // flat, its sides on edges
    };
    struct Query {
        const char* name;
        Bounds box;
    };
    const Query boxes[] = {
        {"everything", {{-10, -10, -10}, {10, 10, 10}}},
        {"a point on a cell edge", {{2, 0.5f, 0.75f}, {2, 0.5f, 0.75f}}},
        {"touching a side", {{4.3f, 0, 2.0f}, {5.0f, 1, 2.2f}}},
        {"negative zeros", {{-0.0f, -0.0f, -0.0f}, {-0.0f, -0.0f, -0.0f}}},
        {"a thin slab across", {{-5, 1, 0.9f}, {5, 1, 0.9f}}},
        {"clear of them all", {{6, 0, 6}, {7, 1, 7}}},
    };
    struct RayCase {
        Vector3 origin, direction;
        float distance;
    };
    const RayCase rays[] = {
        {{-6, 0.5f, 0.8f}, {1, 0, 0}, 20},    {{-6, 0.5f, 0.8f}, {1, 0, 0}, 3.5f},
        {{4, 0.5f, 6}, {0, 0, -1}, INFINITY}, {{-3, 2, -3}, {0.6f, -0.2f, 0.7746f}, 9},
        {{0.1f, 5, 0.1f}, {0, -1, 0}, 10},
    };
    SpatialHash settled(2), middles(2);
    auto file = [&](uint32_t id, const Bounds& b) {
        settled.Insert(id, b, 0, true);
        middles.Insert(id, b, 0, false);
    };
    for (uint32_t id = 0; id < small.size(); ++id) file(id, small[id]);
    for (uint32_t id = 0; id < small.size(); ++id) {
        EXPECT_EQ(settled.FilingOf(id), SpatialHash::Filing::Spread) << id;
        EXPECT_EQ(middles.FilingOf(id), SpatialHash::Filing::Single) << id;
    }
    EXPECT_EQ(settled.singleReach(), 0.0f);
    // One that moves, filed by its middle in both.
    const Bounds mover{{2.8f, 0, 2.8f}, {3.1f, 2, 3.1f}};
    settled.Insert(20, mover);
    middles.Insert(20, mover);
    EXPECT_NEAR(settled.singleReach(), 0.15f, 1e-6f);

    auto compare = [&](const std::string& when) {
        for (const Query& q : boxes) {
            SCOPED_TRACE(when + ", " + q.name);
            for (bool meeting : {false, true}) {
                std::multiset<uint32_t> a, b;
                auto into = [](std::multiset<uint32_t>& out) {
                    return [&out](const SpatialHash::Entry& e) {
                        out.insert(e.id());
                        return true;
                    };
                };
                if (meeting) {
                    settled.ForEachMeetingBox(q.box, ~uint64_t{0}, into(a));
                    middles.ForEachMeetingBox(q.box, ~uint64_t{0}, into(b));
                } else {
                    settled.ForEachInBox(q.box, into(a));
                    middles.ForEachInBox(q.box, into(b));
                }
                EXPECT_EQ(a, b) << (meeting ? "meeting" : "in the box");
            }
        }
        // A walk along a ray may hand on more than the ray can meet; what it can meet comes once.
        for (size_t k = 0; k < std::size(rays); ++k) {
            SCOPED_TRACE(when + ", ray " + std::to_string(k));
            const RayCase& r = rays[k];
            const RayBoundsTest quick(r.origin, r.direction, r.distance);
            auto met = [&](const SpatialHash& hash) {
                std::multiset<uint32_t> out;
                hash.ForEachAlongRay(r.origin, r.direction, r.distance, [&](const SpatialHash::Entry& e, float) {
                    if (quick.Passes(e, r.distance)) out.insert(e.id());
                    return true;
                });
                return out;
            };
            EXPECT_EQ(met(settled), met(middles));
        }
    };
    compare("as filed");
    const Bounds moved{{5.5f, 0, -0.5f}, {6.5f, 1, 0.5f}};
    settled.Update(2, moved);
    middles.Update(2, moved);
    EXPECT_EQ(settled.FilingOf(2), SpatialHash::Filing::Spread) << "still settled";
    compare("one moved");
    settled.Insert(3, small[3], 0, false);
    EXPECT_EQ(settled.FilingOf(3), SpatialHash::Filing::Single);
    settled.Update(3, moved);
    EXPECT_EQ(settled.FilingOf(3), SpatialHash::Filing::Single) << "still moving";
    settled.Update(3, small[3]);
    compare("one filed again as moving");
    settled.Remove(0);
    middles.Remove(0);
    compare("one taken out");
}

// Cells that hold nothing (never used, emptied, or not there at all) add nothing to a walk, not
// even a second report of an id found in a cell beside them.
TEST(SpatialHash, EmptyCellsAddNothingToAnyWalk) {
    struct Case {
        const char* name;
        bool resized;  // the cell size set again before filling
        bool emptied;  // the probed cell filled, then emptied
        bool largeToo; // an endless id as well, met by every walk
    };
    const Case cases[] = {
        {"never used, inside the used area", false, false, false},
        {"emptied by removals", false, true, false},
        {"after the cell size was set again", true, false, false},
        {"emptied, with an endless id", false, true, true},
        {"never used, after resizing, with an endless id", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpatialHash hash(2);
        if (c.resized) {
            ASSERT_TRUE(hash.SetCellSize(2));
        }
        // The cell probed is (1, 1), x and z from 2 to 4. Id 0, filed first in the cell to its
        // left, reaches into it; the others sit in the cells all around it.
        hash.Insert(0, {{1.6f, 0, 2.7f}, {2.2f, 1, 3.3f}});
        uint32_t id = 1;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz) {
                if (dx == 0 && dz == 0) continue;
                const float x = 3.0f + 2.0f * static_cast<float>(dx), z = 3.0f + 2.0f * static_cast<float>(dz);
                hash.Insert(id++, {{x - 0.2f, 0, z - 0.2f}, {x + 0.2f, 1, z + 0.2f}});
            }
        if (c.emptied) {
            for (uint32_t k = 0; k < 6; ++k) hash.Insert(100 + k, {{2.9f, 0, 2.9f}, {3.1f, 1, 3.1f}});
            for (uint32_t k = 0; k < 6; ++k) hash.Remove(100 + k);
        }
        if (c.largeToo) hash.Insert(50, {{-INFINITY, -1, -INFINITY}, {INFINITY, -1, INFINITY}});
        auto with = [&](std::vector<uint32_t> ids) {
            if (c.largeToo) ids.push_back(50);
            std::sort(ids.begin(), ids.end());
            return ids;
        };

        std::vector<uint32_t> seen;
        auto collect = [&](const SpatialHash::Entry& e) {
            seen.push_back(e.id());
            return true;
        };
        auto collectAlong = [&](const SpatialHash::Entry& e, float) { return collect(e); };
        auto taken = [&] {
            std::vector<uint32_t> out = std::move(seen);
            std::sort(out.begin(), out.end());
            seen.clear();
            return out;
        };
        hash.ForEachInRect(2.1f, 2.5f, 2.5f, 3.5f, collect);
        EXPECT_EQ(taken(), with({0})) << "a rectangle over the edge id 0 reaches";
        hash.ForEachInBox({{2.1f, -2, 2.5f}, {2.5f, 2, 3.5f}}, collect);
        EXPECT_EQ(taken(), with({0})) << "a box there";
        hash.ForEachAtPoint(3, 3, collect);
        EXPECT_EQ(taken(), with({})) << "a point in the middle";
        hash.ForEachAlongRay({2.5f, 0.5f, 3}, {1, 0, 0}, 1.0f, collectAlong);
        EXPECT_EQ(taken(), with({})) << "a short ray across it";
        hash.ForEachAlongRay({2.5f, 0.5f, 2.6f}, {0, 0, 1}, 20.0f, collectAlong);
        EXPECT_EQ(taken(), with({5})) << "a long ray up the column, past the id at (3, 5)";
        hash.ForEachInRect(0, 0, 6, 6, collect);
        EXPECT_EQ(taken(), with({0, 1, 2, 3, 4, 5, 6, 7, 8})) << "all around";
    }
}

// One cell holding from none to many ids, filled and emptied in different orders: every walk
// hands on exactly the ids whose bounds meet its box, each once, in the order they sit in the
// cell, however many there are and wherever among them the ones that meet it are.
TEST(SpatialHash, ACrowdedCellHandsOnWhatMeetsTheBoxInItsOrder) {
    struct Case {
        const char* name;
        uint32_t count;  // ids filed in the cell
        uint32_t stride; // every stride-th of them (from the first) sits where the box meets it
        bool backwards;  // taken out last first rather than first first
    };
    const Case cases[] = {
        {"one", 1, 1, false},
        {"a few, all met", 5, 1, false},
        {"a block's worth, every other met", 8, 2, true},
        {"one past a block", 9, 3, false},
        {"two blocks and a bit, every third met", 19, 3, true},
        {"many, every fifth met", 40, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpatialHash hash(4);
        // All in cell (0, 0); the met ones low (y 0..1), the others high (y 5..6), so that only
        // the height tells them apart.
        std::vector<Bounds> filed(c.count);
        for (uint32_t id = 0; id < c.count; ++id) {
            const float x = 0.5f + 0.07f * static_cast<float>(id), y = id % c.stride == 0 ? 0.0f : 5.0f;
            filed[id] = {{x, y, 1.0f}, {x + 0.5f, y + 1, 1.5f}};
            hash.Insert(id, filed[id], id);
        }
        const Bounds box{{0, -1, 0}, {4, 2, 4}};
        std::vector<bool> in(c.count, true);
        auto check = [&](const std::string& when) {
            std::vector<uint32_t> want, all;
            for (uint32_t id = 0; id < c.count; ++id) {
                if (in[id] && id % c.stride == 0) want.push_back(id);
                if (in[id]) all.push_back(id);
            }
            std::vector<uint32_t> inBox, meeting, everything;
            hash.ForEachInBox(box, [&](const SpatialHash::Entry& e) {
                inBox.push_back(e.id());
                EXPECT_EQ(e.tag, e.id()) << when;
                EXPECT_EQ(e.bounds.min.x, filed[e.id()].min.x) << when;
                return true;
            });
            hash.ForEachMeetingBox(box, ~uint64_t{0}, [&](const SpatialHash::Entry& e) {
                meeting.push_back(e.id());
                return true;
            });
            hash.ForEachInRect(-100, -100, 100, 100, [&](const SpatialHash::Entry& e) {
                everything.push_back(e.id());
                return true;
            });
            EXPECT_EQ(meeting, inBox) << when << ": both walks in the cell's order";
            std::vector<uint32_t> kept;
            for (uint32_t id : everything)
                if (id % c.stride == 0) kept.push_back(id);
            EXPECT_EQ(inBox, kept) << when << ": the met ones in the order the whole cell has them";
            std::sort(inBox.begin(), inBox.end());
            std::sort(everything.begin(), everything.end());
            EXPECT_EQ(inBox, want) << when << ": each met one once";
            EXPECT_EQ(everything, all) << when << ": each filed one once";
        };
        check("filled");
        for (uint32_t k = 0; k < c.count; ++k) {
            const uint32_t id = c.backwards ? c.count - 1 - k : k;
            hash.Remove(id);
            in[id] = false;
            check("after taking out " + std::to_string(id));
            if (k == c.count / 2) {
                // Those taken out so far put back, into the room the removals left, and out again.
                for (uint32_t back = 0; back <= k; ++back) {
                    const uint32_t again = c.backwards ? c.count - 1 - back : back;
                    hash.Insert(again, filed[again], again);
                    in[again] = true;
                }
                check("half put back");
                for (uint32_t back = 0; back <= k; ++back) {
                    const uint32_t again = c.backwards ? c.count - 1 - back : back;
                    hash.Remove(again);
                    in[again] = false;
                }
                check("taken out again");
            }
        }
        EXPECT_TRUE(hash.empty());
    }
}

} // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <queue>
#include <random>

#include "engine/pathfinding/AStar.h"
#include "engine/pathfinding/GridText.h"

using namespace engine;

namespace {

const float kRoot2 = std::sqrt(2.0f);

float NodeLength(const GridGraph& graph, const std::vector<NodeIndex>& nodes) {
    float total = 0;
    for (size_t i = 1; i < nodes.size(); ++i)
        total += Vector3::Distance(graph.NodePosition(nodes[i - 1]), graph.NodePosition(nodes[i]));
    return total;
}

// Every step links neighbours, crosses passable nodes only and never cuts a corner.
void ExpectValidSteps(const GridGraph& graph, const std::vector<NodeIndex>& nodes, uint32_t mask,
                      const std::string& name) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_TRUE(graph.Passable(nodes[i], mask)) << name << " step " << i;
        if (i == 0) continue;
        const int dx = graph.XOf(nodes[i]) - graph.XOf(nodes[i - 1]);
        const int dz = graph.ZOf(nodes[i]) - graph.ZOf(nodes[i - 1]);
        ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dz) <= 1 && (dx || dz)) << name << " step " << i;
        if (dx && dz) {
            const int x = graph.XOf(nodes[i - 1]), z = graph.ZOf(nodes[i - 1]);
            EXPECT_TRUE(graph.Passable(graph.IndexOf(x + dx, z), mask)) << name << " cuts a corner at " << i;
            EXPECT_TRUE(graph.Passable(graph.IndexOf(x, z + dz), mask)) << name << " cuts a corner at " << i;
        }
    }
}

struct RouteCase {
    const char* name;
    std::vector<std::string> rows;
    uint32_t mask;
    float length; // hand-counted; negative when there is no path
};

TEST(AStarRoutes, FindsTheShortestRouteOrNone) {
    const RouteCase cases[] = {
        {"straight", {"S....G"}, kAllTags, 5},
        {"diagonal across a room", {"S....", ".....", ".....", ".....", "....G"}, kAllTags, 4 * kRoot2},
        {"knight's move", {"S...", "...G"}, kAllTags, 2 + kRoot2},
        // Through the gap at (2, 2); both diagonals into and out of the gap would cut the wall's
        // corners, so each costs a straight step: 2 + r2, then 1 + r2.
        {"gap in a wall", {"S.#..", "..#..", ".....", "..#.G"}, kAllTags, 3 + 2 * kRoot2},
        // Out of the cup and around it; every diagonal there would cut a corner.
        {"out of a cup", {"..G..", ".###.", ".#S#.", ".#.#.", "....."}, kAllTags, 10},
        {"diagonal squeeze between walls", {"S#", "#G"}, kAllTags, -1},
        {"diagonal squeeze beside one wall", {"S.", "#G"}, kAllTags, 2},
        {"walled-in goal", {"S....", "..###", "..#G#", "..###"}, kAllTags, -1},
        {"goal on a wall", {"S.#"}, kAllTags, -1},
        {"start is the goal", {"...", ".S.", "..."}, kAllTags, 0},
        // A band of tag 5 nodes with one tag 0 node in it at (4, 1).
        {"tag band crossed when allowed", {"S.....", "5555.5", ".....G"}, kAllTags, 3 + 2 * kRoot2},
        // The opening can only be entered and left straight: 4 + 1 + 1 + 4.
        {"tag band detour through the opening", {"S.....", "5555.5", "G....."}, TagBit(0), 10},
        {"tag band closed", {"S.....", "555555", "G....."}, TagBit(0), -1},
        {"tag beside a diagonal refuses it", {"S5", "5G"}, TagBit(0), -1},
    };
    for (const auto& c : cases) {
        GridText g(c.rows);
        if (std::string(c.name) == "start is the goal") g.goal = g.start;
        if (std::string(c.name) == "goal on a wall") g.goal = g.graph.IndexOf(2, 0);
        ASSERT_NE(g.start, kNoNode) << c.name;
        ASSERT_NE(g.goal, kNoNode) << c.name;
        AStar search;
        std::vector<NodeIndex> nodes{7, 7};
        const bool found = search.Search(g.graph, g.start, g.goal, c.mask, nodes);
        if (c.length < 0) {
            EXPECT_FALSE(found) << c.name;
            EXPECT_TRUE(nodes.empty()) << c.name;
            continue;
        }
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(nodes.front(), g.start) << c.name;
        EXPECT_EQ(nodes.back(), g.goal) << c.name;
        EXPECT_NEAR(NodeLength(g.graph, nodes), c.length, 1e-4f) << c.name;
        EXPECT_NEAR(search.LastCost() / 1000.0, c.length, 0.002 * nodes.size()) << c.name;
        ExpectValidSteps(g.graph, nodes, c.mask, c.name);
    }
}

// Plain Dijkstra written from the movement rules, without the graph's links or a heuristic.
uint32_t ReferenceCost(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t mask) {
    const uint32_t none = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> dist(static_cast<size_t>(graph.NodeCount()), none);
    using Item = std::pair<uint32_t, NodeIndex>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    auto ok = [&](int x, int z) {
        NodeIndex n = graph.IndexOf(x, z);
        return n != kNoNode && graph.Passable(n, mask);
    };
    if (!graph.Passable(start, mask) || !graph.Passable(end, mask)) return none;
    dist[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [d, n] = open.top();
        open.pop();
        if (d != dist[n]) continue;
        if (n == end) return d;
        const int x = graph.XOf(n), z = graph.ZOf(n);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz) {
                if ((!dx && !dz) || !ok(x + dx, z + dz)) continue;
                if (dx && dz && (!ok(x + dx, z) || !ok(x, z + dz))) continue;
                const uint32_t nd = d + (dx && dz ? 1414u : 1000u);
                const NodeIndex m = graph.IndexOf(x + dx, z + dz);
                if (nd < dist[m]) {
                    dist[m] = nd;
                    open.push({nd, m});
                }
            }
    }
    return none;
}

TEST(AStarRoutes, MatchesDijkstraOnSeededGridsWithOneReusedSearch) {
    // One search object for every grid and query: its kept buffers must not leak old state,
    // including when a smaller grid follows a larger one.
    AStar search;
    std::mt19937 rng(20240611);
    const struct {
        int width, depth, wallPercent, tagPercent;
    } grids[] = {{40, 30, 20, 0}, {64, 64, 30, 10}, {7, 5, 25, 20}, {33, 47, 35, 15}};
    int found = 0, refused = 0;
    for (const auto& grid : grids) {
        GridGraph graph({grid.width, grid.depth, 1.0f, {}});
        graph.Scan([&](int, int, Vector3) {
            GridNodeSample s;
            s.walkable = static_cast<int>(rng() % 100) >= grid.wallPercent;
            s.tag = static_cast<int>(rng() % 100) < grid.tagPercent ? 29u : 0u;
            return s;
        });
        std::uniform_int_distribution<NodeIndex> pick(0, graph.NodeCount() - 1);
        for (int q = 0; q < 60; ++q) {
            const NodeIndex a = pick(rng), b = pick(rng);
            const uint32_t mask = q % 2 ? kAllTags : TagBit(0);
            std::vector<NodeIndex> nodes;
            const bool ok = search.Search(graph, a, b, mask, nodes);
            const uint32_t expected = ReferenceCost(graph, a, b, mask);
            ASSERT_EQ(ok, expected != std::numeric_limits<uint32_t>::max())
                << grid.width << "x" << grid.depth << " q" << q;
            if (!ok) {
                ++refused;
                continue;
            }
            ++found;
            EXPECT_EQ(search.LastCost(), expected) << grid.width << "x" << grid.depth << " q" << q;
            ExpectValidSteps(graph, nodes, mask, "random");
        }
    }
    EXPECT_GT(found, 50);
    EXPECT_GT(refused, 10) << "the grids must also hold unreachable pairs";
}

// The search tests tags only when the mask refuses one the grid holds. A refused tag must then
// act exactly like a wall, and a mask refusing only tags nobody carries like no mask at all:
// the same nodes, step for step.
TEST(AStarRoutes, ARefusedTagActsAsAWallAndAnAbsentOneAsNothing) {
    std::mt19937 rng(4711);
    GridGraph tagged({45, 38, 1.0f, {}}), walled({45, 38, 1.0f, {}});
    std::vector<GridNodeSample> samples;
    for (int i = 0; i < 45 * 38; ++i)
        samples.push_back({rng() % 100 >= 18, 0.0f, rng() % 100 < 12 ? 29u : (rng() % 100 < 5 ? 30u : 0u)});
    tagged.Scan([&](int x, int z, Vector3) { return samples[x + z * 45]; });
    walled.Scan([&](int x, int z, Vector3) {
        GridNodeSample s = samples[x + z * 45];
        if (s.tag == 29) s = {false, 0.0f, 0u};
        return s;
    });
    const uint32_t monster = TagBit(0) | TagBit(30);
    const uint32_t absentRefused = kAllTags & ~TagBit(7);
    AStar search;
    std::uniform_int_distribution<NodeIndex> pick(0, tagged.NodeCount() - 1);
    ASSERT_EQ(walled.UsedTags() & ~monster, 0u) << "the walled grid must take the untested way";
    int compared = 0;
    for (int q = 0; q < 120; ++q) {
        const NodeIndex a = pick(rng), b = pick(rng);
        std::vector<NodeIndex> byTag, byWall, all, allButAbsent;
        const bool tagOk = search.Search(tagged, a, b, monster, byTag);
        const bool wallOk = search.Search(walled, a, b, monster, byWall);
        ASSERT_EQ(tagOk, wallOk) << "query " << q;
        EXPECT_EQ(byTag, byWall) << "query " << q;
        ASSERT_EQ(search.Search(tagged, a, b, kAllTags, all), search.Search(tagged, a, b, absentRefused, allButAbsent));
        EXPECT_EQ(all, allButAbsent) << "query " << q;
        compared += tagOk;
    }
    EXPECT_GT(compared, 40);
}

TEST(AStarRoutes, AnUnreachableGoalEndsAfterVisitingItsRegionOnce) {
    // The goal sits in a closed box; the search must stop once the start's region is exhausted.
    GridGraph graph({50, 50, 1.0f, {}});
    for (int i = 20; i <= 24; ++i) {
        graph.SetWalkable(graph.IndexOf(i, 20), false);
        graph.SetWalkable(graph.IndexOf(i, 24), false);
        graph.SetWalkable(graph.IndexOf(20, i), false);
        graph.SetWalkable(graph.IndexOf(24, i), false);
    }
    AStar search;
    std::vector<NodeIndex> nodes;
    EXPECT_FALSE(search.Search(graph, graph.IndexOf(0, 0), graph.IndexOf(22, 22), kAllTags, nodes));
    EXPECT_EQ(search.LastExpanded(), 50 * 50 - 25) << "each node outside the box once";
}

// The pocket check may only end a search that would fail anyway: with it on, every answer is the
// one of a search without it, and an end walled in by refused tags (the gap at a corner of its
// ring counts as closed: no corner cutting) fails at the check instead of after the whole grid.
TEST(AStarRoutes, ThePocketCheckEndsAWalledInSearchEarlyAndChangesNoAnswer) {
    constexpr uint32_t kMonster = TagBit(0) | TagBit(30);
    constexpr int kCheckAt = 24;
    AStar checked, plain;
    checked.SetPocketCheck(kCheckAt);
    auto same = [&](const GridGraph& graph, NodeIndex a, NodeIndex b, uint32_t mask, const std::string& name) {
        std::vector<NodeIndex> byChecked, byPlain;
        const bool found = plain.Search(graph, a, b, mask, byPlain);
        EXPECT_EQ(checked.Search(graph, a, b, mask, byChecked), found) << name;
        EXPECT_EQ(byChecked, byPlain) << name;
        EXPECT_EQ(checked.LastCost(), plain.LastCost()) << name;
        return found;
    };

    // A 3 x 3 pocket around (30, 30) inside a ring of tag 29 whose corner (32, 32) is left open.
    GridGraph ring({40, 40, 1.0f, {}});
    for (int z = 28; z <= 32; ++z)
        for (int x = 28; x <= 32; ++x)
            if ((std::abs(x - 30) == 2 || std::abs(z - 30) == 2) && !(x == 32 && z == 32))
                ring.SetTag(ring.IndexOf(x, z), 29);
    const struct {
        int fromX, fromZ, toX, toZ;
        bool found, early;
    } cases[] = {
        {0, 0, 30, 30, false, true},   // into the pocket: fails at the check
        {30, 30, 0, 0, false, false},  // out of it: its own pocket ends the search first
        {29, 29, 31, 31, true, false}, // within it
        {0, 0, 32, 32, true, false},   // to the open corner, which belongs to the outside
    };
    for (const auto& c : cases) {
        const std::string name = "ring " + std::to_string(c.fromX) + "," + std::to_string(c.fromZ) + " to " +
                                 std::to_string(c.toX) + "," + std::to_string(c.toZ);
        EXPECT_EQ(same(ring, ring.IndexOf(c.fromX, c.fromZ), ring.IndexOf(c.toX, c.toZ), kMonster, name), c.found)
            << name;
        if (c.early) {
            EXPECT_EQ(checked.LastExpanded(), kCheckAt) << name;
            EXPECT_GT(plain.LastExpanded(), 1000) << name;
        } else {
            EXPECT_EQ(checked.LastExpanded(), plain.LastExpanded()) << name;
        }
    }

    // Seeded grids of walls and tags, with pockets of every size, small ones and larger than the check.
    std::mt19937 rng(8128);
    int failed = 0, early = 0;
    for (const int tagPercent : {10, 25, 40}) {
        GridGraph graph({36, 28, 1.0f, {}});
        graph.Scan([&](int, int, Vector3) {
            GridNodeSample s;
            s.walkable = rng() % 100 >= 12;
            s.tag = static_cast<int>(rng() % 100) < tagPercent ? 29u : 0u;
            return s;
        });
        std::uniform_int_distribution<NodeIndex> pick(0, graph.NodeCount() - 1);
        for (int q = 0; q < 300; ++q) {
            const NodeIndex a = pick(rng), b = pick(rng);
            const bool found =
                same(graph, a, b, kMonster, "tags " + std::to_string(tagPercent) + "% q" + std::to_string(q));
            failed += !found;
            early += !found && checked.LastExpanded() < plain.LastExpanded();
        }
    }
    EXPECT_GT(early, 10) << "the grids must hold walled-in ends the check finds";
    EXPECT_GT(failed, early) << "and failures it must leave to the search";
}

// A kept search marks the nodes of each search with fresh stamps, which run out after some tens
// of thousands of searches and start again: nodes marked long before must not then read as
// seen. Grids one node wide or deep put every node on the border.
// A search under a tag mask reads passability from a map the grid keeps between searches; tags
// and walls written between two searches with the same mask must show in the second, down to
// narrow grids whose neighbourhood reads cross the map's ends.
TEST(AStarRoutes, TagsAndWallsWrittenBetweenSearchesShowInTheNext) {
    const uint32_t monster = TagBit(0) | TagBit(30);
    for (const int width : {1, 3, 17, 64, 70}) {
        std::mt19937 rng(static_cast<uint32_t>(31 * width));
        GridGraph graph({width, 6, 1.0f, {}});
        graph.Scan([&](int, int, Vector3) {
            return GridNodeSample{rng() % 100 >= 15, 0.0f, rng() % 100 < 10 ? 29u : 0u};
        });
        AStar search;
        std::vector<NodeIndex> nodes;
        NodeIndex occupied = kNoNode;
        int found = 0;
        for (int round = 0; round < 80; ++round) {
            const NodeIndex a = static_cast<NodeIndex>(rng() % graph.NodeCount());
            const NodeIndex b = static_cast<NodeIndex>(rng() % graph.NodeCount());
            const bool ok = search.Search(graph, a, b, monster, nodes);
            const uint32_t expected = ReferenceCost(graph, a, b, monster);
            ASSERT_EQ(ok, expected != std::numeric_limits<uint32_t>::max()) << "width " << width << " round " << round;
            if (ok) {
                ++found;
                ASSERT_EQ(search.LastCost(), expected) << "width " << width << " round " << round;
                ExpectValidSteps(graph, nodes, monster, "after writes");
                // Occupancy the way the game moves it: off the last node, onto the path just found.
                if (occupied != kNoNode) graph.SetTag(occupied, 0);
                occupied = nodes[nodes.size() / 2];
                graph.SetTag(occupied, 29);
            }
            const NodeIndex n = static_cast<NodeIndex>(rng() % graph.NodeCount());
            if (round % 3 == 0)
                graph.SetWalkable(n, !graph.Walkable(n));
            else
                graph.SetTag(n, rng() % 4 ? 0u : 29u);
        }
        EXPECT_GE(found, 5) << "width " << width << ": too few paths to tell";
    }
}

TEST(AStarRoutes, AKeptSearchAnswersAsAFreshOneAcrossTheRestartOfItsStamps) {
    struct Grid {
        int width, depth;
    };
    for (const Grid size : {Grid{9, 7}, Grid{1, 12}, Grid{12, 1}}) {
        std::mt19937 rng(99 + size.width);
        GridGraph graph({size.width, size.depth, 1.0f, {}});
        graph.Scan([&](int, int, Vector3) {
            GridNodeSample s;
            s.walkable = rng() % 100 >= 15;
            return s;
        });
        std::vector<std::pair<NodeIndex, NodeIndex>> queries;
        std::vector<std::vector<NodeIndex>> expected;
        std::vector<uint32_t> costs;
        for (int q = 0; q < 16; ++q) {
            queries.emplace_back(static_cast<NodeIndex>(rng() % graph.NodeCount()),
                                 static_cast<NodeIndex>(rng() % graph.NodeCount()));
            AStar fresh;
            expected.emplace_back();
            fresh.Search(graph, queries.back().first, queries.back().second, kAllTags, expected.back());
            costs.push_back(fresh.LastCost());
        }
        AStar kept;
        std::vector<NodeIndex> nodes;
        for (int i = 0; i < 70000; ++i) {
            const size_t q = static_cast<size_t>(i) % queries.size();
            kept.Search(graph, queries[q].first, queries[q].second, kAllTags, nodes);
            ASSERT_EQ(nodes, expected[q]) << size.width << "x" << size.depth << " search " << i;
            ASSERT_EQ(kept.LastCost(), costs[q]) << size.width << "x" << size.depth << " search " << i;
        }
    }
}

} // namespace

/*
 * Checks the grid graph's queries and writes, mostly by comparing them with a simpler answer:
 * hand-placed expectations, a loop over all nodes, or the per-node accessors. Small grids are
 * drawn as text, where a row is a z, a character is an x, '#' is a wall and a digit is a tag;
 * larger ones come from fixed seeds, so a failure repeats. Scans and bounded updates read their
 * squares through a callback that stands in for the physics. The writing tests change a graph in
 * steps and check after them that links, tags and bitmaps have followed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/GridText.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// As a distance limit it means no limit; as a coordinate it must find nothing.
constexpr float kInf = std::numeric_limits<float>::infinity();

// The constraint holds, in order, whether the node must be walkable, the allowed tags and the
// largest distance. An empty one asks for a walkable node at any distance.
struct NearestCase {
    const char* name;
    std::vector<std::string> rows;
    Vector3 point;
    NearestNodeConstraint constraint;
    int x, z; // expected node; x = -1 for none
};

TEST(GridGraphNearest, FindsTheNearestNodeUnderTheConstraint) {
    // Squares are one unit wide, so node (x, z) has its centre at (x + 0.5, z + 0.5). The tag 7
    // node in the middle is walkable but walled in: nearest means distance, not reachability.
    const std::vector<std::string> ring = {
        ".....", ".###.", ".#7#.", ".###.", ".....",
    };
    // The limit is inclusive: from (1.5, 1.5) the closest walkable centres are exactly 1.0 away,
    // so a limit of 1.0 finds one and 0.5 finds none. Nodes (1, 0) and (0, 1) tie there, and (1,
    // 0) is expected. In the later-ring case (2, 0) is about 1.79 away and (5, 1) is 1.51.
    const NearestCase cases[] = {
        {"own walkable node", ring, {0.2f, 0, 0.3f}, {}, 0, 0},
        {"from a wall to the nearer side", ring, {1.4f, 5, 1.6f}, {}, 0, 1},
        {"outside the grid, clamped in", ring, {-3, 0, 2.5f}, {}, 0, 2},
        {"far outside on a corner", ring, {40, 0, 40}, {}, 4, 4},
        {"beyond the distance limit", ring, {1.5f, 0, 1.5f}, {true, kAllTags, 0.5f}, -1, 0},
        {"within the distance limit", ring, {1.5f, 0, 1.5f}, {true, kAllTags, 1.0f}, 1, 0},
        {"only tag 7 may be used", ring, {0.5f, 0, 0.5f}, {true, TagBit(7), kInf}, 2, 2},
        {"no node carries the tag", ring, {0.5f, 0, 0.5f}, {true, TagBit(3), kInf}, -1, 0},
        {"unwalkable allowed", ring, {1.5f, 0, 1.5f}, {false, kAllTags, kInf}, 1, 1},
        // The ring-1 hit at (2, 0) is farther than the ring-2 node (5, 1): the search must not
        // stop at the first ring that has a candidate.
        {"nearer node in a later ring", {"...##..", "#####.#", "#######"}, {3.99f, 0, 1.5f}, {}, 5, 1},
        {"nothing walkable", {"##", "##"}, {0.5f, 0, 0.5f}, {}, -1, 0},
        {"not a number", ring, {std::nanf(""), 0, 1}, {}, -1, 0},
        {"infinitely far", ring, {kInf, 0, 1}, {}, -1, 0},
        {"a distance limit that is not a number", ring, {0.5f, 0, 0.5f}, {true, kAllTags, std::nanf("")}, -1, 0},
    };
    for (const auto& c : cases) {
        GridText g(c.rows);
        const NearestNode found = g.graph.GetNearest(c.point, c.constraint);
        // Compared before the branch below, so that both calls must also agree when there is no
        // node.
        EXPECT_EQ(g.graph.NearestIndex(c.point, c.constraint), found.node) << c.name << ": the node alone";
        if (c.x < 0) {
            EXPECT_FALSE(found) << c.name;
            continue;
        }
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found.node, g.graph.IndexOf(c.x, c.z)) << c.name;
        EXPECT_EQ(found.position, GridText::Centre(c.x, c.z)) << c.name;
        // Distance is measured on the ground plane from the point as given, not from where it was
        // clamped: (40, 40) to the centre (4.5, 4.5) is about 50.2.
        const Vector3 flat{c.point.x, 0, c.point.z};
        EXPECT_NEAR(found.distance, Vector3::Distance(flat, found.position), 1e-4f) << c.name;
    }
}

TEST(GridGraphNearest, MatchesAnExhaustiveSearchOnScatteredGrids) {
    // The ring search against the plain answer: every node examined.
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps by definition, so the sequence is the same on each platform and
    // run.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 40; ++round) {
        // The grid covers x from -3 to 9.75 and z from 2 to 10.25. The queries below range over
        // about -6 to 14 and -1 to 14, so many start outside it, on all four sides.
        GridGraph graph({17, 11, 0.75f, {-3, 0, 2}});
        for (NodeIndex n = 0; n < graph.NodeCount(); ++n) {
            // Only about 15 in 100 nodes are walkable, which often pushes the answer several rings
            // out.
            graph.SetWalkable(n, next() % 100 < 15);
            if (next() % 100 < 20) graph.SetTag(n, 29);
        }
        for (int q = 0; q < 25; ++q) {
            const Vector3 p{-6.0f + static_cast<float>(next() % 2000) / 100.0f, 0,
                            -1.0f + static_cast<float>(next() % 1500) / 100.0f};
            const float limit = q % 3 == 0 ? 2.0f : kInf;
            double best = std::numeric_limits<double>::infinity();
            for (NodeIndex n = 0; n < graph.NodeCount(); ++n) {
                if (!graph.Walkable(n)) continue;
                const Vector3 c = graph.NodePosition(n);
                const double d = std::hypot(double{c.x} - p.x, double{c.z} - p.z);
                // Keeps the distance alone. Two nodes can be equally far, and either would be a
                // right answer.
                if (d < best && d <= limit) best = d;
            }
            const NearestNode found = graph.GetNearest(p, {true, kAllTags, limit});
            // The node alone, with and without the tag, agrees with the full answer.
            ASSERT_EQ(graph.NearestIndex(p, {true, kAllTags, limit}), found.node);
            // Alternates between walkable nodes only and walls allowed, with tag 29 refused. This
            // compares the two calls with each other; the exhaustive distance above does not cover
            // tags.
            const NearestNodeConstraint untagged{q % 2 == 0, ~TagBit(29), limit};
            ASSERT_EQ(graph.NearestIndex(p, untagged), graph.GetNearest(p, untagged).node) << "round " << round;
            if (std::isinf(best)) {
                EXPECT_FALSE(found);
            } else {
                ASSERT_TRUE(found);
                EXPECT_NEAR(found.distance, best, 1e-4) << "round " << round << " query " << q;
            }
        }
    }
}

TEST(GridGraphLinks, DiagonalsNeedBothNodesBeside) {
    GridText g({
        "...",
        ".#.",
        "...",
    });
    auto neighbours = [&](int x, int z) {
        std::vector<NodeIndex> out{99}; // replaced, not appended to
        g.graph.GetNeighbours(g.graph.IndexOf(x, z), out);
        // A set, so the test does not depend on the order in which neighbours are listed.
        std::set<std::pair<int, int>> cells;
        for (NodeIndex n : out) cells.insert({g.graph.XOf(n), g.graph.ZOf(n)});
        return cells;
    };
    // The corner node touches the wall diagonally: only its two straight neighbours remain.
    EXPECT_EQ(neighbours(0, 0), (std::set<std::pair<int, int>>{{1, 0}, {0, 1}}));
    // An edge node beside the wall: left and right along the edge, no diagonal past the wall.
    EXPECT_EQ(neighbours(1, 0), (std::set<std::pair<int, int>>{{0, 0}, {2, 0}}));
    EXPECT_TRUE(neighbours(1, 1).empty()) << "a wall links to nothing";

    // One write must refresh the links of the nodes around it as well: the corner (0, 0) gains its
    // diagonal without a scan.
    g.graph.SetWalkable(g.graph.IndexOf(1, 1), true);
    EXPECT_EQ(neighbours(1, 1).size(), 8u);
    EXPECT_EQ(neighbours(0, 0).size(), 3u);
}

// The segment runs between world points, not nodes, so its ends may lie on square borders or
// outside the grid.
struct SegmentCase {
    const char* name;
    Vector3 a, b;
    uint32_t mask;
    bool clear;
};

TEST(GridGraphSight, SegmentsCrossOnlyPassableNodes) {
    GridText g({
        ".....",
        ".#...",
        "...3.",
        "#....",
        ".#...",
    });
    // A line through a corner point needs both squares beside it passable, as a diagonal link
    // does. Squares own their near border but not their far one: z = 0 is in row 0, while x = 5.0
    // is already outside. The clipping line reaches z = 1 at x of about 1.42, inside the wall (1,
    // 1); the steep one crosses x = 2 at z of about 0.35, before either wall in column 1 begins.
    const SegmentCase cases[] = {
        {"along an open row", {0.5f, 0, 0.5f}, {4.5f, 0, 0.5f}, kAllTags, true},
        {"through a wall", {0.5f, 0, 1.5f}, {4.5f, 0, 1.5f}, kAllTags, false},
        {"diagonal through the wall node", {0.5f, 0, 0.5f}, {2.5f, 0, 2.5f}, kAllTags, false},
        {"shallow line beside the wall", {0.2f, 0, 0.2f}, {4.8f, 0, 0.9f}, kAllTags, true},
        {"shallow line clipping the wall", {0.2f, 0, 0.2f}, {2.8f, 0, 1.9f}, kAllTags, false},
        {"through a corner between two walls", {0.5f, 0, 4.5f}, {1.5f, 0, 3.5f}, kAllTags, false},
        {"through a corner beside one wall", {0.5f, 0, 1.5f}, {1.5f, 0, 2.5f}, kAllTags, false},
        {"through a corner between open nodes", {2.5f, 0, 2.5f}, {3.5f, 0, 3.5f}, kAllTags, true},
        {"over a tag the mask allows", {0.5f, 0, 2.5f}, {4.5f, 0, 2.5f}, kAllTags, true},
        {"over a tag the mask refuses", {0.5f, 0, 2.5f}, {4.5f, 0, 2.5f}, TagBit(0), false},
        {"a point", {2.5f, 0, 0.5f}, {2.5f, 0, 0.5f}, kAllTags, true},
        {"leaving the grid", {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, kAllTags, false},
        {"on the far border", {0.5f, 0, 0.5f}, {5.0f, 0, 0.5f}, kAllTags, false},
        {"along the near border line", {0.0f, 0, 0.0f}, {4.9f, 0, 0.0f}, kAllTags, true},
        {"down the last column", {4.9f, 0, 0.1f}, {4.9f, 0, 4.9f}, kAllTags, true},
        {"through a corner beside a refused tag", {2.5f, 0, 2.5f}, {3.5f, 0, 3.5f}, TagBit(0), false},
        {"diagonal from a corner point past a wall", {0.0f, 0, 2.0f}, {2.0f, 0, 4.0f}, kAllTags, false},
        {"steep line beside two walls", {1.95f, 0, 0.1f}, {2.9f, 0, 4.9f}, kAllTags, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g.graph.IsSegmentClear(c.a, c.b, c.mask), c.clear) << c.name;
        // Sight must be symmetric, so the same segment is walked from its other end, including
        // those that then start outside the grid.
        EXPECT_EQ(g.graph.IsSegmentClear(c.b, c.a, c.mask), c.clear) << c.name << " (reversed)";
    }
}

// The bitmaps behind PassableBits and PassableMap are kept by every kind of write; sizes around
// a word's 64 bits catch stray bits past the last node.
TEST(GridGraphBits, PassableBitsFollowEveryWrite) {
    // The masks include one that refuses tag 0, which most nodes carry, and one that refuses
    // everything.
    const uint32_t masks[] = {kAllTags, TagBit(0), TagBit(0) | TagBit(30), TagBit(29) | TagBit(3), 0u};
    for (const int width : {1, 5, 16, 63, 64, 65, 130}) {
        std::mt19937 rng(static_cast<uint32_t>(width));
        const uint32_t tags[] = {0, 0, 0, 3, 29, 30};
        auto source = [&](int, int, Vector3) { return GridNodeSample{rng() % 4 != 0, 0.0f, tags[rng() % 6]}; };
        GridGraph graph({width, 4, 0.5f, {-3, 0, 2}});
        // Compares the bitmaps and tag counts with Passable and Tag, node by node, so those two
        // are the reference here.
        auto check = [&](const char* step) {
            // Each round ends with the mask the next one asks first, so the map kept from before
            // the writes must not be the one that answers.
            for (const uint32_t mask : {masks[1], masks[0], masks[2], masks[1]}) {
                const uint64_t* map = graph.PassableMap(mask);
                // Zero for a row and a word beyond either end.
                const int64_t margin = graph.Width() + 64;
                // Negative indices are intended: the map pointer must have readable zero words
                // before node 0 as well as after the last node.
                for (int64_t n = -margin; n < graph.NodeCount() + margin; ++n) {
                    // Rounds down, where plain division would round towards zero. Node -1 gives
                    // word -1 and bit 63; node -65 gives word -2 and bit 63.
                    const int64_t w = n >= 0 ? n / 64 : -((-n + 63) / 64);
                    const bool bit = (map[w] >> (n - 64 * w)) & 1u;
                    const bool want =
                        n >= 0 && n < graph.NodeCount() && graph.Passable(static_cast<NodeIndex>(n), mask);
                    ASSERT_EQ(bit, want) << step << ": map of width " << width << " node " << n << " mask " << mask;
                }
            }
            std::vector<uint64_t> bits;
            for (const uint32_t mask : masks) {
                graph.PassableBits(mask, bits);
                // Words are rounded up: width 16 has 64 nodes and fills one word exactly, width 65
                // has 260 and needs five.
                ASSERT_EQ(bits.size(), static_cast<size_t>(graph.NodeCount() + 63) / 64) << step;
                // Runs to the end of the last word rather than the last node, so leftover bits
                // there must be zero.
                for (size_t n = 0; n < bits.size() * 64; ++n) {
                    const bool bit = (bits[n / 64] >> (n % 64)) & 1u;
                    const bool want =
                        n < static_cast<size_t>(graph.NodeCount()) && graph.Passable(static_cast<NodeIndex>(n), mask);
                    ASSERT_EQ(bit, want) << step << ": width " << width << " node " << n << " mask " << mask;
                }
            }
            for (uint32_t t = 0; t < kTagCount; ++t) {
                int count = 0;
                // Walls count too: a tag is in use as long as some node carries it, walkable or
                // not.
                for (NodeIndex n = 0; n < graph.NodeCount(); ++n) count += graph.Tag(n) == t;
                ASSERT_EQ(graph.TagNodeCount(t), count) << step << ": tag " << t;
                ASSERT_EQ(((graph.UsedTags() >> t) & 1u) != 0, count > 0) << step << ": tag " << t;
            }
        };
        check("configured");
        graph.Scan(source);
        check("scanned");
        // On the narrowest grid these 40 rounds hit the same four nodes again and again, so writes
        // that change nothing must leave the counts alone.
        for (int i = 0; i < 40; ++i) {
            const NodeIndex n = static_cast<NodeIndex>(rng() % static_cast<uint32_t>(graph.NodeCount()));
            graph.SetTag(n, tags[rng() % 6]);
            graph.SetWalkable(static_cast<NodeIndex>(rng() % static_cast<uint32_t>(graph.NodeCount())), rng() % 2 == 0);
        }
        check("single writes");
        // Covers the nodes with centres in the left half of the first two rows; the row centres
        // are 2.25, 2.75, 3.25 and 3.75, and the box ends at 3.2.
        graph.SetTagsInBounds(Bounds{{-3, 0, 2}, {-3 + width * 0.25f, 0, 3.2f}}, 29);
        check("tags in bounds");
        // The source keeps drawing from the generator, so squares read again may change between
        // wall and floor.
        graph.Update(Bounds{{-2, 0, 2.4f}, {-3 + width * 0.5f, 1, 3.4f}}, source);
        check("bounded update");
        // One row fewer than before: bits or tag counts left from the larger grid would show up
        // here.
        graph.Configure({width, 3, 1, {}});
        check("reconfigured");
    }
}

TEST(GridGraphScan, ScanSetsEveryNodeAndUpdatesStayInsideTheirBounds) {
    GridGraph graph({8, 6, 0.5f, {10, 2, -4}});
    // The "physics": a set of wall squares and a height field.
    std::set<std::pair<int, int>> walls{{2, 2}, {3, 2}};
    // Holds the wall set by reference, so changing the set changes what the next scan or update
    // reads. It also checks that it is handed the square's centre at the grid's base height.
    auto source = [&](int x, int z, Vector3 centre) {
        EXPECT_FLOAT_EQ(centre.x, 10 + (x + 0.5f) * 0.5f);
        EXPECT_FLOAT_EQ(centre.z, -4 + (z + 0.5f) * 0.5f);
        EXPECT_FLOAT_EQ(centre.y, 2.0f);
        GridNodeSample s;
        s.walkable = !walls.count({x, z});
        s.height = 2.0f + 0.1f * static_cast<float>(x);
        s.tag = (x == 7 && z == 5) ? 4u : 0u;
        return s;
    };
    graph.Scan(source);
    EXPECT_FALSE(graph.Walkable(graph.IndexOf(2, 2)));
    EXPECT_TRUE(graph.Walkable(graph.IndexOf(4, 2)));
    EXPECT_FLOAT_EQ(graph.NodePosition(graph.IndexOf(3, 1)).y, 2.3f);
    EXPECT_EQ(graph.Tag(graph.IndexOf(7, 5)), 4u);

    // The obstacle moves two squares right; the update covers only its new place.
    walls = {{4, 2}, {5, 2}, {0, 0}};
    // The source would report tag 0 for this square, so a surviving 9 shows that an update does
    // not take tags from it.
    graph.SetTag(graph.IndexOf(4, 2), 9);
    // Counted from the origin in half-unit squares, x runs from 4.1 to 5.9 and z from 2.1 to 2.9.
    const Bounds newPlace = Bounds{{12.05f, 0, -2.95f}, {12.95f, 5, -2.55f}}; // squares 4..5, row 2
    EXPECT_EQ(graph.Update(newPlace, source), 2);
    EXPECT_FALSE(graph.Walkable(graph.IndexOf(4, 2)));
    EXPECT_FALSE(graph.Walkable(graph.IndexOf(5, 2)));
    EXPECT_EQ(graph.Tag(graph.IndexOf(4, 2)), 9u) << "updates keep tags";
    EXPECT_FALSE(graph.Walkable(graph.IndexOf(3, 2))) << "the old place was not in the bounds";
    EXPECT_TRUE(graph.Walkable(graph.IndexOf(0, 0))) << "outside the bounds nothing is read";
    // Links of the nodes around the updated squares follow them.
    std::vector<NodeIndex> around;
    // Node (6, 2) itself was outside the bounds, but its links depend on the square beside it that
    // became a wall.
    graph.GetNeighbours(graph.IndexOf(6, 2), around);
    std::set<NodeIndex> linked(around.begin(), around.end());
    const std::set<NodeIndex> expected{graph.IndexOf(7, 2), graph.IndexOf(6, 1), graph.IndexOf(6, 3),
                                       graph.IndexOf(7, 1), graph.IndexOf(7, 3)};
    EXPECT_EQ(linked, expected) << "no link to (5, 2) nor diagonally past it";

    // Tags in bounds: nodes whose centre lies inside.
    const Bounds tagBox = Bounds{{10.2f, 0, -4}, {10.8f, 0, -3.3f}}; // centres x 10.25, 10.75; z -3.75
    EXPECT_EQ(graph.SetTagsInBounds(tagBox, 30), 2);
    EXPECT_EQ(graph.Tag(graph.IndexOf(0, 0)), 30u);
    EXPECT_EQ(graph.Tag(graph.IndexOf(1, 0)), 30u);
    EXPECT_EQ(graph.Tag(graph.IndexOf(2, 0)), 0u);
    // The box reaches z = -3.3, inside this square, which starts at -3.5, but not its centre at
    // -3.25.
    EXPECT_EQ(graph.Tag(graph.IndexOf(0, 1)), 0u);

    // A rescan reads everything again, tags included.
    graph.Scan(source);
    // The wall at (0, 0) was in the set all along; only the full scan reads it.
    EXPECT_FALSE(graph.Walkable(graph.IndexOf(0, 0)));
    EXPECT_TRUE(graph.Walkable(graph.IndexOf(3, 2)));
    EXPECT_EQ(graph.Tag(graph.IndexOf(4, 2)), 0u);
    EXPECT_EQ(graph.Tag(graph.IndexOf(1, 0)), 0u);
}

TEST(GridGraphScan, BoundsOutsideOrMalformedTouchNothing) {
    GridGraph graph({4, 4, 1.0f, {}});
    int reads = 0;
    // Counts its calls, so the test can tell that nothing was read, not just that nothing changed.
    auto source = [&](int, int, Vector3) {
        ++reads;
        return GridNodeSample{false, 0, 0};
    };
    const float nan = std::nanf("");
    LogCapture log;
    EXPECT_EQ(graph.Update(Bounds{{19, -1, 19}, {21, 1, 21}}, source), 0);
    EXPECT_EQ(graph.Update(Bounds{{nan, 0, 1}, {1, 1, 1}}, source), 0);
    EXPECT_EQ(graph.SetTagsInBounds(Bounds{{nan, 0, 1}, {1, 1, 1}}, 3), 0);
    // The box covers the whole grid, so the zero can only come from the tag.
    EXPECT_EQ(graph.SetTagsInBounds(Bounds{{0, 0, 0}, {4, 4, 4}}, 32), 0) << "tag out of range";
    EXPECT_EQ(reads, 0);
    // Huge bounds clamp to the whole grid.
    EXPECT_EQ(graph.Update(Bounds{{-1e30f, 0, -1e30f}, {1e30f, 0, 1e30f}}, source), 16);
    EXPECT_EQ(reads, 16);
}

TEST(GridGraphScan, BadSettingsAndSamplesAreRefusedWithALogLine) {
    LogCapture log;
    const GridGraphSettings bad[] = {
        {0, 5, 1, {}},
        {5, -1, 1, {}},
        {5, 5, 0, {}},
        {5, 5, std::nanf(""), {}},
        {5, 5, 1, {std::numeric_limits<float>::infinity(), 0, 0}},
        {GridGraph::kMaxSide + 1, 1, 1, {}},
        {4096, 4096, 1, {}},
    };
    for (const auto& s : bad) {
        GridGraph graph;
        // Cleared for each case, so the message found below belongs to this refusal.
        log.Clear();
        EXPECT_FALSE(graph.Configure(s));
        // A refused graph stays empty, and queries on it answer "no node" instead of reading
        // missing data.
        EXPECT_EQ(graph.NodeCount(), 0);
        EXPECT_FALSE(graph.GetNearest({0, 0, 0}, {}));
        EXPECT_EQ(graph.NodeAt({0, 0, 0}), kNoNode);
        EXPECT_TRUE(log.Contains("Grid graph refused"));
    }

    GridGraph graph({3, 1, 1, {0, 7, 0}});
    log.Clear();
    // Node 1 has an unusable height and falls back to the grid's base height, 7. Node 2 has a tag
    // out of range and falls back to 0. Both stay in the grid, and the two bad samples share one
    // warning.
    graph.Scan([](int x, int, Vector3) {
        return GridNodeSample{true, x == 1 ? std::nanf("") : 1.0f, x == 2 ? 40u : 5u};
    });
    EXPECT_EQ(graph.Tag(graph.IndexOf(2, 0)), 0u);
    EXPECT_EQ(graph.Tag(graph.IndexOf(0, 0)), 5u);
    EXPECT_FLOAT_EQ(graph.Height(graph.IndexOf(1, 0)), 7.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "one line for the whole scan";
    // A single write is refused outright instead of falling back: the node keeps the 5 it got from
    // the scan.
    EXPECT_FALSE(graph.SetTag(0, 32));
    EXPECT_EQ(graph.Tag(0), 5u);
}

} // namespace

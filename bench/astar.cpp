// Path queries on a 64 x 64 room grid with 20% walls (seeded).
// BM_AStarQuery: the search alone between random pairs of one connected region, beside the same
// searches by a plain textbook A* (BM_TextbookAStar) and by boost::astar_search
// (BM_BoostAStar) with the same rules and costs (GridPeers.h), their rounds alternating in this
// one process. Target: ours <= 0.35x the textbook A*.
// BM_Smoothing: the game's smoothing (1 subdivision, 8 iterations, strength 0.5) alone, of the
// waypoints of those same paths.
// BM_AStarUnreachable: a goal walled in, so the whole region is searched before failing.
// BM_PathQuery: what a request costs in all: both ends found, the search, the waypoints and
// the smoothing by the body's smoother component, as a requester runs them.
// BM_CrowdedGoalQuery: a request whose goal the crowd's occupancy tags wall in (the hero with
// monsters all round it, as a further monster asks): it fails after the goal's small pocket.
// BM_ChaseQuery: the same for what a fight mostly asks: a monster's request across at most 12
// nodes of a room with 5% walls, ten other monsters' occupancy tags in the way.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <random>
#include <vector>

#include "GridPeers.h"
#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/pathfinding/AStar.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/pathfinding/PathSmoother.h"

using namespace engine;

namespace {

// Builds seeded grids, times searches and whole path requests on them, and prints ratios of the
// medians. Room pairs a scanned grid with start and goal nodes from its largest region; each
// benchmark that uses it builds its own, so no grid changes leak from one to another. Where Room's
// pairs are taken to a NavigationGraph, that graph is scanned from the same seed and settings, so
// the same nodes are walls in both. main runs the benchmarks first, then checks with PrintSameWork
// that the three searches agree on cost, and last reads the medians the reporter gathered.
constexpr int kSide = 64;
constexpr int kQueries = 512;

// The generator is shared through a pointer, so copies of the returned function draw from one
// sequence. Each node takes one draw, which ties the walls to the seed and the scan order: a fresh
// source with the same seed gives the same room, while a second scan with a used source gives
// another.
GridNodeSource RoomSource(uint32_t seed) {
    auto rng = std::make_shared<std::mt19937>(seed);
    return [rng](int, int, Vector3) {
        GridNodeSample s;
        // Remainders 0 to 19 make a wall, 20 to 99 a floor: 19 is blocked, 20 is walkable.
        s.walkable = (*rng)() % 100 >= 20;
        return s;
    };
}

// Nodes of the largest region, so every chosen pair has a path.
std::vector<NodeIndex> LargestRegion(const GridGraph& graph) {
    // Holds for each node the start node of the fill that reached it, or -1 while unreached.
    std::vector<int> region(static_cast<size_t>(graph.NodeCount()), -1);
    std::vector<NodeIndex> best, current, stack, links;
    for (NodeIndex s = 0; s < graph.NodeCount(); ++s) {
        // Nodes reached by an earlier fill are skipped, so each region is filled once, from its
        // lowest index.
        if (!graph.Walkable(s) || region[s] >= 0) continue;
        current.clear();
        stack = {s};
        region[s] = s;
        while (!stack.empty()) {
            NodeIndex n = stack.back();
            stack.pop_back();
            current.push_back(n);
            // Walkability is tested here only for the start of a fill; beyond that the fill goes
            // wherever GetNeighbours leads, the same links the graph offers to others.
            graph.GetNeighbours(n, links);
            for (NodeIndex m : links)
                if (region[m] < 0) {
                    // Marked when pushed, not when popped. Otherwise a node with several
                    // neighbours in the region could be pushed several times and counted more than
                    // once in current.
                    region[m] = s;
                    stack.push_back(m);
                }
        }
        // Strictly greater, so of two regions of equal size the first found stays. With no
        // walkable node the result is empty.
        if (current.size() > best.size()) best = current;
    }
    return best;
}

// A scanned grid and kQueries node pairs within its largest region. Both seeds are fixed, so each
// instance in a run holds the same walls and the same pairs, and the searches can be compared pair
// by pair.
struct Room {
    GridGraph graph{GridGraphSettings{kSide, kSide, 1.0f, {}}};
    std::vector<std::pair<NodeIndex, NodeIndex>> pairs;
    Room() {
        graph.Scan(RoomSource(424242));
        const std::vector<NodeIndex> region = LargestRegion(graph);
        std::mt19937 rng(7);
        // Needs a region with at least one node, since size() - 1 would wrap round on an empty
        // one. The bounds are inclusive, hence the - 1.
        std::uniform_int_distribution<size_t> pick(0, region.size() - 1);
        // The two ends are drawn independently, so a pair may name the same node twice, and pairs
        // may repeat.
        for (int i = 0; i < kQueries; ++i) pairs.emplace_back(region[pick(rng)], region[pick(rng)]);
    }
};

void BM_AStarQuery(benchmark::State& state) {
    Room room;
    // The search object and the result vector live outside the timed loop, so building them is not
    // measured and they carry over from one query to the next.
    AStar search;
    std::vector<NodeIndex> nodes;
    size_t i = 0, expanded = 0, length = 0;
    for (auto _ : state) {
        // Cycles through the pairs: iteration 512 takes pair 0 again. The average therefore
        // depends little on how many iterations the library chooses.
        const auto& [a, b] = room.pairs[i++ % room.pairs.size()];
        const bool found = search.Search(room.graph, a, b, kAllTags, nodes);
        benchmark::DoNotOptimize(found);
        // Read straight after the search it describes, as the next one replaces it.
        expanded += static_cast<size_t>(search.LastExpanded());
        length += nodes.size();
    }
    // kAvgIterations divides the sum by the iteration count: 3000 nodes over 10 iterations is
    // reported as 300.
    state.counters["nodes_expanded"] =
        benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kAvgIterations);
    state.counters["path_nodes"] = benchmark::Counter(static_cast<double>(length), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AStarQuery)->Unit(benchmark::kMicrosecond);

void BM_TextbookAStar(benchmark::State& state) {
    Room room;
    grid_peers::TextbookAStar search;
    size_t i = 0;
    int expanded = 0;
    for (auto _ : state) {
        const auto& [a, b] = room.pairs[i++ % room.pairs.size()];
        benchmark::DoNotOptimize(search.Search(room.graph, a, b, expanded));
    }
}
BENCHMARK(BM_TextbookAStar)->Unit(benchmark::kMicrosecond);

void BM_BoostAStar(benchmark::State& state) {
    Room room;
    // This peer is tied to the graph when constructed, so the room must outlive it; the textbook
    // search takes the graph with each call instead.
    grid_peers::BoostAStar search(room.graph);
    size_t i = 0;
    int expanded = 0;
    for (auto _ : state) {
        const auto& [a, b] = room.pairs[i++ % room.pairs.size()];
        benchmark::DoNotOptimize(search.Search(a, b, expanded));
    }
}
BENCHMARK(BM_BoostAStar)->Unit(benchmark::kMicrosecond);

// The three searches over every pair: the same costs, and the nodes each expands.
void PrintSameWork() {
    Room room;
    AStar ours;
    grid_peers::TextbookAStar textbook;
    grid_peers::BoostAStar boost(room.graph);
    std::vector<NodeIndex> nodes;
    size_t same = 0;
    double oursExpanded = 0, textbookExpanded = 0, boostExpanded = 0;
    for (const auto& [a, b] : room.pairs) {
        int t = 0, g = 0;
        const bool found = ours.Search(room.graph, a, b, kAllTags, nodes);
        const auto tc = textbook.Search(room.graph, a, b, t);
        const auto bc = boost.Search(a, b, g);
        // Costs are compared exactly, with no tolerance. The && chain makes sure that both peers
        // found a path before their results are dereferenced; a pair that any of the three fails
        // on does not count as the same.
        same += found && tc && bc && *tc == ours.LastCost() && *bc == ours.LastCost();
        oursExpanded += ours.LastExpanded();
        textbookExpanded += t;
        boostExpanded += g;
    }
    // Averages over the pairs, each searched once, unlike the benchmark counters, which average
    // over iterations.
    const double n = static_cast<double>(room.pairs.size());
    std::printf(
        "same path cost from all three on %zu of %zu pairs; nodes expanded per search: ours %.0f, "
        "textbook %.0f, boost %.0f\n",
        same, room.pairs.size(), oursExpanded / n, textbookExpanded / n, boostExpanded / n);
}

void BM_Smoothing(benchmark::State& state) {
    Engine engine;
    Room room;
    // The component is made after the engine and used through a plain pointer, so engine has to
    // stay in scope for the whole benchmark.
    auto* nav = GameObject::Create("LayoutRoot")->AddComponent<NavigationGraph>();
    nav->Configure(room.graph.Settings());
    // The same seed and settings as Room's own scan, so a pair connected in room.graph is
    // connected in this graph too.
    nav->Scan(RoomSource(424242));
    std::vector<std::vector<Vector3>> raw;
    for (const auto& [a, b] : room.pairs) {
        // The start is shifted a little off its node, so the path does not begin exactly on a grid
        // position.
        Path path(room.graph.NodePosition(a) + Vector3{0.2f, 0, -0.1f}, room.graph.NodePosition(b), kAllTags);
        nav->ComputePath(path);
        // The paths are computed once, before timing, and only their unsmoothed waypoints are
        // kept.
        raw.push_back(path.VectorPath());
    }
    const SimpleSmoothSettings smoothing{1, 8, 0.5f};
    std::vector<Vector3> points;
    size_t i = 0, length = 0;
    for (auto _ : state) {
        const auto& from = raw[i++ % raw.size()];
        // Smooth works in place, so each iteration starts from a fresh copy; without it, the
        // points would be smoothed again and again. assign reuses the vector's storage, and this
        // copy is part of the measured time.
        points.assign(from.begin(), from.end());
        PathSmoother::Smooth(points, nav->Graph(), kAllTags, smoothing);
        benchmark::DoNotOptimize(points.data());
        length += points.size();
    }
    state.counters["points"] = benchmark::Counter(static_cast<double>(length), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Smoothing)->Unit(benchmark::kMicrosecond);

void BM_AStarUnreachable(benchmark::State& state) {
    Room room;
    const NodeIndex goal = room.graph.IndexOf(kSide / 2, kSide / 2);
    // The goal itself is made walkable, whatever the scan gave it, so that only the ring round it
    // stops the search. At (32, 32) its neighbours are well inside the grid, so each IndexOf names
    // a real node.
    room.graph.SetWalkable(goal, true);
    for (int d = 0; d < GridGraph::kDirections; ++d)
        room.graph.SetWalkable(room.graph.IndexOf(kSide / 2 + GridGraph::kDx[d], kSide / 2 + GridGraph::kDz[d]), false);
    AStar search;
    std::vector<NodeIndex> nodes;
    size_t i = 0;
    for (auto _ : state) {
        // Only the start of each pair is used; the goal stays the same.
        const bool found = search.Search(room.graph, room.pairs[i++ % room.pairs.size()].first, goal, kAllTags, nodes);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_AStarUnreachable)->Unit(benchmark::kMicrosecond);

void BM_PathQuery(benchmark::State& state) {
    Engine engine;
    Room room;
    auto* nav = GameObject::Create("LayoutRoot")->AddComponent<NavigationGraph>();
    nav->Configure(room.graph.Settings());
    nav->Scan(RoomSource(424242));
    auto* smoother = GameObject::Create("Body")->AddComponent<PathSmoother>();
    smoother->SetSettings({1, 8, 0.5f});
    size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = room.pairs[i++ % room.pairs.size()];
        // The Path is built anew for each request, so its construction is part of the cost
        // measured.
        Path path(room.graph.NodePosition(a) + Vector3{0.2f, 0, -0.1f}, room.graph.NodePosition(b), kAllTags);
        nav->ComputePath(path);
        // Has to follow ComputePath, which supplies the waypoints that the smoother works on.
        smoother->Apply(path, nav->Graph());
        benchmark::DoNotOptimize(path.VectorPath().data());
    }
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

void BM_CrowdedGoalQuery(benchmark::State& state) {
    Engine engine;
    Room room;
    auto* nav = GameObject::Create("LayoutRoot")->AddComponent<NavigationGraph>();
    nav->Configure(room.graph.Settings());
    nav->Scan(RoomSource(424242));
    GridGraph& graph = nav->Graph();
    const NodeIndex goal = room.pairs.front().second;
    std::vector<NodeIndex> links;
    graph.GetNeighbours(goal, links);
    // Only the neighbours get tag 29, not the goal. The mask below holds the bits of tags 0 and
    // 30, so the requester may not enter the ring, though the goal itself is not tagged against
    // it.
    for (NodeIndex m : links) graph.SetTag(m, 29);
    constexpr uint32_t kMonsterMask = TagBit(0) | TagBit(30);
    size_t i = 0, failed = 0;
    for (auto _ : state) {
        Path path(graph.NodePosition(room.pairs[i++ % room.pairs.size()].first), graph.NodePosition(goal),
                  kMonsterMask);
        nav->ComputePath(path);
        failed += path.Error();
    }
    // failed adds 1 for each request that ended in an error, so the counter is the share of
    // failures: 1 means that all failed.
    state.counters["failed"] = benchmark::Counter(static_cast<double>(failed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CrowdedGoalQuery)->Unit(benchmark::kMicrosecond);

void BM_ChaseQuery(benchmark::State& state) {
    Engine engine;
    auto* nav = GameObject::Create("LayoutRoot")->AddComponent<NavigationGraph>();
    nav->Configure({kSide, kSide, 1.0f, {}});
    auto rng = std::make_shared<std::mt19937>(99);
    nav->Scan([rng](int, int, Vector3) {
        GridNodeSample s;
        // Remainders 0 to 4 are walls, a sparser room than RoomSource makes.
        s.walkable = (*rng)() % 100 >= 5;
        return s;
    });
    GridGraph& graph = nav->Graph();
    std::mt19937 pick(5);
    std::vector<NodeIndex> links;
    for (int i = 0; i < 10; ++i) {
        // Monsters stand at coordinates 20 to 43 on both axes, the same square the chases start
        // from.
        const NodeIndex n = graph.IndexOf(20 + static_cast<int>(pick() % 24), 20 + static_cast<int>(pick() % 24));
        // A monster that lands on a wall is dropped, so ten is the upper limit. Footprints may
        // also overlap.
        if (!graph.Walkable(n)) continue;
        graph.SetTag(n, 29);
        graph.GetNeighbours(n, links);
        // Here the monster's own node is tagged as well as its neighbours, and the mask below
        // leaves out tag 29.
        for (NodeIndex m : links) graph.SetTag(m, 29);
    }
    constexpr uint32_t kMonsterMask = TagBit(0) | TagBit(30);
    std::vector<std::pair<Vector3, Vector3>> chases;
    while (chases.size() < kQueries) {
        const int x = 20 + static_cast<int>(pick() % 24), z = 20 + static_cast<int>(pick() % 24);
        // pick() % 25 - 12 gives -12 to 12, so from a start of 20 to 43 the target lies between 8
        // and 55, within the 64 nodes. The same generator placed the monsters, so changing their
        // number changes the chases too.
        const int tx = x + static_cast<int>(pick() % 25) - 12, tz = z + static_cast<int>(pick() % 25) - 12;
        if (graph.IndexOf(tx, tz) == kNoNode) continue;
        // Neither end is checked for walls or tags, so a request may fail; the failed counter
        // shows how many do. The start lies off the middle of its unit square, the target in the
        // middle.
        chases.emplace_back(Vector3{x + 0.3f, 0, z + 0.6f}, Vector3{tx + 0.5f, 0, tz + 0.5f});
    }
    auto* smoother = GameObject::Create("Body")->AddComponent<PathSmoother>();
    smoother->SetSettings({1, 8, 0.5f});
    size_t i = 0, failed = 0;
    for (auto _ : state) {
        const auto& [from, to] = chases[i++ % chases.size()];
        Path path(from, to, kMonsterMask);
        nav->ComputePath(path);
        failed += path.Error();
        // Applied whether or not the path failed, so the time of a failed request includes this
        // call.
        smoother->Apply(path, graph);
        benchmark::DoNotOptimize(path.VectorPath().data());
    }
    state.counters["failed"] = benchmark::Counter(static_cast<double>(failed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChaseQuery)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    // Rounds of the benchmarks alternate, so that a busy machine slows them alike; the median
    // of the rounds is compared.
    std::vector<char*> args(argv, argv + argc);
    // The flags are kept in named strings because the argument list holds only pointers to their
    // characters, which must stay valid while Initialize reads them.
    std::string interleave = "--benchmark_enable_random_interleaving=true", repetitions = "--benchmark_repetitions=9";
    std::string minTime = "--benchmark_min_time=0.05";
    // Placed after the program name and before the caller's own flags, so that a flag given on the
    // command line is read later and wins.
    args.insert(args.begin() + 1, {interleave.data(), repetitions.data(), minTime.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintSameWork();
    // The plain function names are enough here, as the repetitions come from a flag. Setting
    // Iterations or Repetitions on a registration would add suffixes to the name, and these keys
    // would have to follow.
    const double search = reporter.MedianUs("BM_AStarQuery"), smoothing = reporter.MedianUs("BM_Smoothing");
    const double whole = reporter.MedianUs("BM_PathQuery");
    const double textbook = reporter.MedianUs("BM_TextbookAStar"), boost = reporter.MedianUs("BM_BoostAStar");
    // A benchmark left out by a filter has no median to compare, and this test also keeps the
    // ratios from dividing by zero. For example, 10 us against 40 us prints 0.250x.
    if (search > 0 && textbook > 0 && boost > 0)
        std::printf(
            "path search: %.2f us per query; %.3fx the textbook A*'s %.2f us (target <= 0.35x), %.3fx "
            "boost::astar_search's %.2f us\n",
            search, search / textbook, textbook, search / boost, boost);
    if (smoothing > 0) std::printf("smoothing alone: %.2f us per path\n", smoothing);
    if (whole > 0) std::printf("whole query (ends, search, waypoints, smoothing): %.2f us\n", whole);
    return 0;
}

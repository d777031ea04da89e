// Path queries on a 64 x 64 room grid with 20% walls (seeded). Target: <= 30 us for a whole
// query as the game makes it (BM_PathQuery: search and smoothing).
// BM_AStarQuery: the search alone between random pairs of one connected region.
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
#include <random>
#include <vector>

#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/pathfinding/AStar.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/pathfinding/PathSmoother.h"

using namespace engine;

namespace {

constexpr int kSide = 64;
constexpr int kQueries = 512;

GridNodeSource RoomSource(uint32_t seed) {
    auto rng = std::make_shared<std::mt19937>(seed);
    return [rng](int, int, Vector3) {
        GridNodeSample s;
        s.walkable = (*rng)() % 100 >= 20;
        return s;
    };
}

// Nodes of the largest region, so every chosen pair has a path.
std::vector<NodeIndex> LargestRegion(const GridGraph& graph) {
    std::vector<int> region(static_cast<size_t>(graph.NodeCount()), -1);
    std::vector<NodeIndex> best, current, stack, links;
    for (NodeIndex s = 0; s < graph.NodeCount(); ++s) {
        if (!graph.Walkable(s) || region[s] >= 0) continue;
        current.clear();
        stack = {s};
        region[s] = s;
        while (!stack.empty()) {
            NodeIndex n = stack.back();
            stack.pop_back();
            current.push_back(n);
            graph.GetNeighbours(n, links);
            for (NodeIndex m : links)
                if (region[m] < 0) {
                    region[m] = s;
                    stack.push_back(m);
                }
        }
        if (current.size() > best.size()) best = current;
    }
    return best;
}

struct Room {
    GridGraph graph{GridGraphSettings{kSide, kSide, 1.0f, {}}};
    std::vector<std::pair<NodeIndex, NodeIndex>> pairs;
    Room() {
        graph.Scan(RoomSource(424242));
        const std::vector<NodeIndex> region = LargestRegion(graph);
        std::mt19937 rng(7);
        std::uniform_int_distribution<size_t> pick(0, region.size() - 1);
        for (int i = 0; i < kQueries; ++i) pairs.emplace_back(region[pick(rng)], region[pick(rng)]);
    }
};

void BM_AStarQuery(benchmark::State& state) {
    Room room;
    AStar search;
    std::vector<NodeIndex> nodes;
    size_t i = 0, expanded = 0, length = 0;
    for (auto _ : state) {
        const auto& [a, b] = room.pairs[i++ % room.pairs.size()];
        const bool found = search.Search(room.graph, a, b, kAllTags, nodes);
        benchmark::DoNotOptimize(found);
        expanded += static_cast<size_t>(search.LastExpanded());
        length += nodes.size();
    }
    state.counters["nodes_expanded"] = benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kAvgIterations);
    state.counters["path_nodes"] = benchmark::Counter(static_cast<double>(length), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AStarQuery)->Unit(benchmark::kMicrosecond);

void BM_Smoothing(benchmark::State& state) {
    Engine engine;
    Room room;
    auto* nav = GameObject::Create("LayoutRoot")->AddComponent<NavigationGraph>();
    nav->Configure(room.graph.Settings());
    nav->Scan(RoomSource(424242));
    std::vector<std::vector<Vector3>> raw;
    for (const auto& [a, b] : room.pairs) {
        Path path(room.graph.NodePosition(a) + Vector3{0.2f, 0, -0.1f}, room.graph.NodePosition(b), kAllTags);
        nav->ComputePath(path);
        raw.push_back(path.VectorPath());
    }
    const SimpleSmoothSettings smoothing{1, 8, 0.5f};
    std::vector<Vector3> points;
    size_t i = 0, length = 0;
    for (auto _ : state) {
        const auto& from = raw[i++ % raw.size()];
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
    room.graph.SetWalkable(goal, true);
    for (int d = 0; d < GridGraph::kDirections; ++d)
        room.graph.SetWalkable(room.graph.IndexOf(kSide / 2 + GridGraph::kDx[d], kSide / 2 + GridGraph::kDz[d]), false);
    AStar search;
    std::vector<NodeIndex> nodes;
    size_t i = 0;
    for (auto _ : state) {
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
        Path path(room.graph.NodePosition(a) + Vector3{0.2f, 0, -0.1f}, room.graph.NodePosition(b), kAllTags);
        nav->ComputePath(path);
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
    for (NodeIndex m : links) graph.SetTag(m, 29);
    constexpr uint32_t kMonsterMask = TagBit(0) | TagBit(30);
    size_t i = 0, failed = 0;
    for (auto _ : state) {
        Path path(graph.NodePosition(room.pairs[i++ % room.pairs.size()].first), graph.NodePosition(goal), kMonsterMask);
        nav->ComputePath(path);
        failed += path.Error();
    }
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
        s.walkable = (*rng)() % 100 >= 5;
        return s;
    });
    GridGraph& graph = nav->Graph();
    std::mt19937 pick(5);
    std::vector<NodeIndex> links;
    for (int i = 0; i < 10; ++i) {
        const NodeIndex n = graph.IndexOf(20 + static_cast<int>(pick() % 24), 20 + static_cast<int>(pick() % 24));
        if (!graph.Walkable(n)) continue;
        graph.SetTag(n, 29);
        graph.GetNeighbours(n, links);
        for (NodeIndex m : links) graph.SetTag(m, 29);
    }
    constexpr uint32_t kMonsterMask = TagBit(0) | TagBit(30);
    std::vector<std::pair<Vector3, Vector3>> chases;
    while (chases.size() < kQueries) {
        const int x = 20 + static_cast<int>(pick() % 24), z = 20 + static_cast<int>(pick() % 24);
        const int tx = x + static_cast<int>(pick() % 25) - 12, tz = z + static_cast<int>(pick() % 25) - 12;
        if (graph.IndexOf(tx, tz) == kNoNode) continue;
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
        smoother->Apply(path, graph);
        benchmark::DoNotOptimize(path.VectorPath().data());
    }
    state.counters["failed"] = benchmark::Counter(static_cast<double>(failed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChaseQuery)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double search = reporter.Us("BM_AStarQuery"), smoothing = reporter.Us("BM_Smoothing");
    const double whole = reporter.Us("BM_PathQuery");
    if (search > 0) std::printf("search alone: %.2f us per query\n", search);
    if (smoothing > 0) std::printf("smoothing alone: %.2f us per path\n", smoothing);
    if (whole > 0)
        std::printf("whole query (ends, search, waypoints, smoothing): %.2f us; target <= 30 us: %s\n", whole,
                    whole <= 30 ? "met" : "NOT met");
    return 0;
}

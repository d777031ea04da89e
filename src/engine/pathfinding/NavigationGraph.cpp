#include "engine/pathfinding/NavigationGraph.h"

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {
// Enabled graphs, last enabled last. They leave the list when disabled or destroyed.
std::vector<NavigationGraph*>& EnabledGraphs() {
    static std::vector<NavigationGraph*> graphs;
    return graphs;
}
// A search of a room's grid past this many nodes looks whether its end is walled in: a monster
// that the others' occupancy tags enclose would otherwise fail only after the whole room. Such
// pockets hold a few dozen nodes; a search that gets this far mostly fails.
constexpr int kPocketCheckAfter = 128;
} // namespace

NavigationGraph::~NavigationGraph() { std::erase(EnabledGraphs(), this); }

NavigationGraph* NavigationGraph::Active() { return ActiveIn(Engine::Current()); }

NavigationGraph* NavigationGraph::ActiveIn(const Engine* engine) {
    if (!engine) return nullptr;
    const auto& graphs = EnabledGraphs();
    for (auto it = graphs.rbegin(); it != graphs.rend(); ++it)
        if ((*it)->OwnerEngine() == engine) return *it;
    return nullptr;
}

void NavigationGraph::OnEnable() {
    std::erase(EnabledGraphs(), this);
    EnabledGraphs().push_back(this);
}

void NavigationGraph::OnDisable() { std::erase(EnabledGraphs(), this); }

bool NavigationGraph::Configure(const GridGraphSettings& settings) {
    m_lastScanTime = 0;
    return m_graph.Configure(settings);
}

bool NavigationGraph::Scan(GridNodeSource source) {
    m_source = std::move(source);
    return Scan();
}

bool NavigationGraph::Scan() {
    if (!m_source || m_graph.NodeCount() == 0) {
        Log::Error("Navigation graph \"" + name() +
                   "\" cannot scan: " + (m_source ? "it has no grid" : "it has no node source"));
        return false;
    }
    const auto began = std::chrono::steady_clock::now();
    m_graph.Scan(m_source);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    // A finished scan always reads as above zero, however coarse the clock.
    m_lastScanTime = std::max(took.count(), 1e-9);
    return true;
}

int NavigationGraph::UpdateGraph(const Bounds& bounds) {
    if (!m_source) {
        Log::Warning("Navigation graph \"" + name() + "\" cannot update: it has no node source");
        return 0;
    }
    return m_graph.Update(bounds, m_source);
}

NodeIndex NavigationGraph::Endpoint(Vector3 point, uint32_t tagMask, bool& snapped) const {
    // The point's own node, found once: it is the answer when the mask may use it, and the
    // nearest node found otherwise is never it.
    const NearestNodeConstraint constraint = NearestNodeConstraint::ForTags(tagMask);
    const NodeIndex own = m_graph.OwnNode(point, constraint);
    snapped = own == kNoNode;
    return snapped ? m_graph.GetNearest(point, constraint).node : own;
}

void NavigationGraph::ComputePath(Path& path) {
    if (path.IsDone()) return;
    const uint32_t mask = path.TagMask();
    const NodeIndex start = Endpoint(path.StartPoint(), mask, path.m_startSnapped);
    if (start == kNoNode) return path.Fail("no node near the start that the requester may use");
    const NodeIndex end = Endpoint(path.EndPoint(), mask, path.m_endSnapped);
    if (end == kNoNode) return path.Fail("no node near the end that the requester may use");
    path.m_startNode = start;
    path.m_endNode = end;
    // Searched from the end: a goal walled in by other characters' tags, the common way a path
    // fails in a crowd, then fails after its small pocket instead of after the whole room. The
    // links are symmetric, so the reversed result is a cheapest path from the start.
    m_search.SetPocketCheck(kPocketCheckAfter);
    if (!m_search.Search(m_graph, end, start, mask, path.m_nodes))
        return path.Fail("the end cannot be reached from the start");
    std::reverse(path.m_nodes.begin(), path.m_nodes.end());

    // A requested point inside its own node stands in for that node's centre; the straight
    // line to it stays on passable nodes.
    const auto& nodes = path.m_nodes;
    auto& points = path.m_points;
    points.clear();
    // Room for the smoothing's one subdivision as well, which doubles the points less one.
    points.reserve(2 * nodes.size() + 1);
    points.push_back(path.m_startSnapped ? m_graph.NodePosition(nodes.front()) : path.StartPoint());
    for (size_t i = 1; i + 1 < nodes.size(); ++i) points.push_back(m_graph.NodePosition(nodes[i]));
    const Vector3 last = path.m_endSnapped ? m_graph.NodePosition(nodes.back()) : path.EndPoint();
    if (nodes.size() > 1 || !(path.m_startSnapped && path.m_endSnapped)) points.push_back(last);
    path.PointsChanged();
    path.m_state = PathState::Done;
}

} // namespace engine

#include "engine/pathfinding/AStar.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <functional>
#include <limits>

namespace engine {
namespace {

uint32_t Octile(int dx, int dz) {
    const uint32_t a = static_cast<uint32_t>(std::abs(dx)), b = static_cast<uint32_t>(std::abs(dz));
    return (a + b) * AStar::kStraightCost - std::min(a, b) * (2 * AStar::kStraightCost - AStar::kDiagonalCost);
}

bool Diagonal(int d) { return GridGraph::kDx[d] != 0 && GridGraph::kDz[d] != 0; }
bool HasLink(unsigned links, int d) { return ((links >> d) & 1u) != 0; }

} // namespace

// One search's state: the graph, the ends, the mask, and the stamps that tell this search's
// node states from older ones.
struct AStar::Run {
    const GridGraph& graph;
    NodeIndex start, end;
    uint32_t tagMask;
    bool testTags;  // the mask refuses some tag the grid holds
    uint16_t open, closed;
    int endX, endZ;
    int tieShift;
};

bool AStar::Crossable(const Run& run, NodeIndex n, int d) const {
    const GridGraph& g = run.graph;
    if (!HasLink(g.Connections(n), d)) return false;
    if (!run.testTags) return true;
    const int step = g.m_steps[d];
    if (!g.Passable(n + step, run.tagMask)) return false;
    // A diagonal step also needs both squares beside it.
    return !Diagonal(d) || (g.Passable(n + GridGraph::kDx[d], run.tagMask) &&
                            g.Passable(n + GridGraph::kDz[d] * g.Width(), run.tagMask));
}

uint64_t AStar::OpenKey(const Run& run, uint32_t g, uint32_t h, NodeIndex n) {
    // Equal f prefers the node nearer the end (coarsely: h is shifted down and capped to the
    // bits it has), which saves most of the work on open floors; then the lower node.
    const uint64_t tie = std::min<uint64_t>(h >> run.tieShift, kTieCap);
    return (uint64_t{g + h} << 32) | (tie << kNodeBits) | static_cast<uint64_t>(n);
}

bool AStar::Search(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask,
                   std::vector<NodeIndex>& out) {
    out.clear();
    m_lastCost = 0;
    m_lastExpanded = 0;
    if (!graph.IsValid(start) || !graph.IsValid(end)) return false;
    if (!graph.Passable(start, tagMask) || !graph.Passable(end, tagMask)) return false;
    const Run run = BeginSearch(graph, start, end, tagMask);
    if (!Expand(run)) return false;
    m_lastCost = m_nodes[static_cast<size_t>(end)].g;
    TracePath(run, out);
    return true;
}

AStar::Run AStar::BeginSearch(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask) {
    if (m_nodes.size() < static_cast<size_t>(graph.NodeCount())) m_nodes.resize(static_cast<size_t>(graph.NodeCount()));
    // Two stamps per search: open and closed. Older values read as unseen; once the stamps run
    // out, every node is made unseen again.
    m_stamp += 2;
    if (m_stamp + 1 > std::numeric_limits<uint16_t>::max()) {
        for (NodeState& s : m_nodes) s.stamp = 0;
        m_stamp = 2;
    }
    const uint32_t used = graph.UsedTags();
    const uint32_t h0 = Octile(graph.XOf(start) - graph.XOf(end), graph.ZOf(start) - graph.ZOf(end));
    // Along any path h stays below the start's h plus the costs walked.
    const int tieShift = std::max(0, static_cast<int>(std::bit_width(h0)) + 1 - kTieBits);
    return {graph, start, end, tagMask, (tagMask & used) != used, static_cast<uint16_t>(m_stamp),
            static_cast<uint16_t>(m_stamp + 1), graph.XOf(end), graph.ZOf(end), tieShift};
}

bool AStar::Expand(const Run& run) {
    const GridGraph& graph = run.graph;
    m_open.clear();
    m_direct.clear();
    const uint32_t h0 = Octile(graph.XOf(run.start) - run.endX, graph.ZOf(run.start) - run.endZ);
    m_nodes[static_cast<size_t>(run.start)] = {0, run.open, kNoDirection};
    m_open.push_back(OpenKey(run, 0, h0, run.start));
    // Nodes reached with f equal to the f being expanded, the lowest f there is, need no heap:
    // they go on a stack and are expanded next. On open floor a search then walks straight to
    // its goal without touching the heap. (With a consistent heuristic such a node's g is
    // already the cheapest, and expanding any lowest-f node keeps the result optimal.)
    uint32_t fNow = h0;
    int expanded = 0;
    for (;;) {
        NodeIndex n;
        if (!m_direct.empty()) {
            n = m_direct.back();
            m_direct.pop_back();
        } else {
            if (m_open.empty()) break;
            std::pop_heap(m_open.begin(), m_open.end(), std::greater<>());
            const uint64_t top = m_open.back();
            m_open.pop_back();
            n = static_cast<NodeIndex>(top & kNodeMask);
            fNow = static_cast<uint32_t>(top >> 32);
        }
        NodeState& ns = m_nodes[static_cast<size_t>(n)];
        if (ns.stamp == run.closed) continue;  // a stale entry: the node was reached more cheaply
        ns.stamp = run.closed;
        ++expanded;
        if (n == run.end) {
            m_lastExpanded = expanded;
            return true;
        }
        if (expanded == m_pocketCheckAt && EndEnclosed(run, m_pocketCheckAt / 2)) {
            m_lastExpanded = expanded;
            return false;
        }
        QueueNeighbours(run, n, fNow);
    }
    m_lastExpanded = expanded;
    return false;
}

void AStar::QueueNeighbours(const Run& run, NodeIndex n, uint32_t fNow) {
    const GridGraph& graph = run.graph;
    const NodeState here = m_nodes[static_cast<size_t>(n)];
    const int x = graph.XOf(n), z = graph.ZOf(n);
    // In the order of the directions; the parent is closed and left out at once.
    for (int d = 0; d < GridGraph::kDirections; ++d) {
        if (d == here.back || !Crossable(run, n, d)) continue;
        const NodeIndex m = n + graph.m_steps[d];
        NodeState& next = m_nodes[static_cast<size_t>(m)];
        const uint32_t ng = here.g + (Diagonal(d) ? kDiagonalCost : kStraightCost);
        // Unseen in this search, or open and reached more cheaply now.
        const bool improves = next.stamp != run.closed && (next.stamp != run.open || ng < next.g);
        if (!improves) continue;
        // The way back is the opposite direction (+x and -x, +x+z and -x-z...).
        next = {ng, run.open, static_cast<uint8_t>(d ^ 2)};
        const uint32_t h = Octile(x + GridGraph::kDx[d] - run.endX, z + GridGraph::kDz[d] - run.endZ);
        if (ng + h == fNow) {
            m_direct.push_back(m);
        } else {
            m_open.push_back(OpenKey(run, ng, h, m));
            std::push_heap(m_open.begin(), m_open.end(), std::greater<>());
        }
    }
}

void AStar::TracePath(const Run& run, std::vector<NodeIndex>& out) const {
    auto parent = [&](NodeIndex n) {
        const uint8_t back = m_nodes[static_cast<size_t>(n)].back;
        return back == kNoDirection ? kNoNode : n + run.graph.m_steps[back];
    };
    for (NodeIndex n = run.end; n != kNoNode; n = parent(n)) out.push_back(n);
    std::reverse(out.begin(), out.end());
}

bool AStar::EndEnclosed(const Run& run, int limit) {
    const GridGraph& graph = run.graph;
    const size_t count = static_cast<size_t>(graph.NodeCount());
    if (m_pocketSeen.size() < count) m_pocketSeen.resize(count, 0);
    if (++m_pocketStamp == 0) {
        std::fill(m_pocketSeen.begin(), m_pocketSeen.end(), 0u);
        m_pocketStamp = 1;
    }
    // The nodes linked to the end, each put on the stack once at most.
    m_pocketStack.assign(1, run.end);
    m_pocketSeen[static_cast<size_t>(run.end)] = m_pocketStamp;
    int found = 0;
    while (!m_pocketStack.empty()) {
        const NodeIndex n = m_pocketStack.back();
        m_pocketStack.pop_back();
        if (++found > limit) return false;
        for (int d = 0; d < GridGraph::kDirections; ++d) {
            if (!Crossable(run, n, d)) continue;
            const NodeIndex m = n + graph.m_steps[d];
            if (m_pocketSeen[static_cast<size_t>(m)] == m_pocketStamp) continue;
            if (m == run.start) return false;
            m_pocketSeen[static_cast<size_t>(m)] = m_pocketStamp;
            m_pocketStack.push_back(m);
        }
    }
    return true;
}

} // namespace engine

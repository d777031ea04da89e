#include "engine/pathfinding/AStar.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine {
namespace {

uint32_t Octile(int dx, int dz) {
    const uint32_t a = static_cast<uint32_t>(std::abs(dx)), b = static_cast<uint32_t>(std::abs(dz));
    const uint32_t lo = std::min(a, b), hi = std::max(a, b);
    return hi * AStar::kStraightCost + lo * (AStar::kDiagonalCost - AStar::kStraightCost);
}

bool Later(const auto& a, const auto& b) { return a.key > b.key; }

} // namespace

bool AStar::Search(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask,
                   std::vector<NodeIndex>& out) {
    out.clear();
    m_lastCost = 0;
    m_lastExpanded = 0;
    if (!graph.IsValid(start) || !graph.IsValid(end)) return false;
    if (!graph.Passable(start, tagMask) || !graph.Passable(end, tagMask)) return false;

    if (m_nodes.size() < static_cast<size_t>(graph.NodeCount())) m_nodes.resize(static_cast<size_t>(graph.NodeCount()));
    if (++m_stamp == 0) {
        for (auto& s : m_nodes) s.stamp = 0;
        m_stamp = 1;
    }
    const int width = graph.Width();
    const int endX = graph.XOf(end), endZ = graph.ZOf(end);
    std::array<int, GridGraph::kDirections> offset{};
    std::array<uint32_t, GridGraph::kDirections> cost{};
    for (int d = 0; d < GridGraph::kDirections; ++d) {
        offset[d] = GridGraph::kDx[d] + GridGraph::kDz[d] * width;
        cost[d] = d < 4 ? kStraightCost : kDiagonalCost;
    }

    m_open.clear();
    const uint32_t h0 = Octile(graph.XOf(start) - endX, graph.ZOf(start) - endZ);
    m_nodes[start] = {m_stamp, 0, kNoNode, false};
    m_open.push_back({(uint64_t{h0} << 32) | h0, start});

    while (!m_open.empty()) {
        std::pop_heap(m_open.begin(), m_open.end(), Later<OpenEntry, OpenEntry>);
        const NodeIndex n = m_open.back().node;
        m_open.pop_back();
        NodeState& ns = m_nodes[n];
        if (ns.closed) continue;  // a stale entry: the node was reached more cheaply
        ns.closed = true;
        ++m_lastExpanded;
        if (n == end) break;

        const uint8_t links = graph.Connections(n);
        const int x = n % width, z = n / width;
        const uint32_t g = ns.g;
        for (int d = 0; d < GridGraph::kDirections; ++d) {
            if ((links & (1u << d)) == 0) continue;
            const NodeIndex m = n + offset[d];
            if (((tagMask >> graph.Tag(m)) & 1u) == 0) continue;
            if (d >= 4) {
                // Walkability beside a diagonal is in the links already; the tags are not.
                const NodeIndex sideA = n + offset[d - 4], sideB = n + offset[(d - 3) & 3];
                if (((tagMask >> graph.Tag(sideA)) & 1u) == 0 || ((tagMask >> graph.Tag(sideB)) & 1u) == 0)
                    continue;
            }
            const uint32_t ng = g + cost[d];
            NodeState& ms = m_nodes[m];
            if (ms.stamp == m_stamp && (ms.closed || ms.g <= ng)) continue;
            ms = {m_stamp, ng, n, false};
            const uint32_t h = Octile(x + GridGraph::kDx[d] - endX, z + GridGraph::kDz[d] - endZ);
            m_open.push_back({(uint64_t{ng + h} << 32) | h, m});
            std::push_heap(m_open.begin(), m_open.end(), Later<OpenEntry, OpenEntry>);
        }
    }

    if (m_nodes[end].stamp != m_stamp || !m_nodes[end].closed) return false;
    m_lastCost = m_nodes[end].g;
    for (NodeIndex n = end; n != kNoNode; n = m_nodes[n].parent) out.push_back(n);
    std::reverse(out.begin(), out.end());
    return true;
}

} // namespace engine

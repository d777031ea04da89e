#pragma once
// The path-search peers of the A* benchmark, on the same grid with the same rules and costs as
// engine::AStar (8 neighbours, a diagonal only where both squares beside it are walkable, 1000
// a straight step and 1414 a diagonal one, the octile heuristic): a plain textbook A* with
// std::priority_queue, and boost::astar_search over an adjacency list built once.
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

#include "engine/pathfinding/AStar.h"
#include "engine/pathfinding/GridGraph.h"

namespace grid_peers {

using engine::GridGraph;
using engine::NodeIndex;

inline uint32_t Octile(const GridGraph& g, NodeIndex a, NodeIndex b) {
    const uint32_t dx = static_cast<uint32_t>(std::abs(g.XOf(a) - g.XOf(b)));
    const uint32_t dz = static_cast<uint32_t>(std::abs(g.ZOf(a) - g.ZOf(b)));
    const uint32_t lo = std::min(dx, dz), hi = std::max(dx, dz);
    return lo * engine::AStar::kDiagonalCost + (hi - lo) * engine::AStar::kStraightCost;
}

// The links the engine's search follows out of n, with their costs.
template <class F> void ForEachLink(const GridGraph& g, NodeIndex n, F&& f) {
    const int x = g.XOf(n), z = g.ZOf(n);
    auto open = [&](int dx, int dz) {
        const NodeIndex m = g.IndexOf(x + dx, z + dz);
        return m != engine::kNoNode && g.Walkable(m);
    };
    for (int d = 0; d < GridGraph::kDirections; ++d) {
        const int dx = GridGraph::kDx[d], dz = GridGraph::kDz[d];
        if (!open(dx, dz)) continue;
        const bool diagonal = dx != 0 && dz != 0;
        if (diagonal && !(open(dx, 0) && open(0, dz))) continue;
        f(g.IndexOf(x + dx, z + dz), diagonal ? engine::AStar::kDiagonalCost : engine::AStar::kStraightCost);
    }
}

// A* as the textbooks give it: an open list of (f, node), g per node, stale entries skipped.
class TextbookAStar {
public:
    // The path's cost, or no value; expanded counts the nodes taken off the open list.
    std::optional<uint32_t> Search(const GridGraph& g, NodeIndex start, NodeIndex goal, int& expanded) {
        const size_t count = static_cast<size_t>(g.NodeCount());
        m_g.assign(count, std::numeric_limits<uint32_t>::max());
        m_closed.assign(count, false);
        m_parent.assign(count, engine::kNoNode);
        using Item = std::pair<uint32_t, NodeIndex>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        m_g[start] = 0;
        open.push({Octile(g, start, goal), start});
        expanded = 0;
        while (!open.empty()) {
            const NodeIndex n = open.top().second;
            open.pop();
            if (m_closed[n]) continue;
            m_closed[n] = true;
            ++expanded;
            if (n == goal) return m_g[n];
            ForEachLink(g, n, [&](NodeIndex m, uint32_t cost) {
                const uint32_t ng = m_g[n] + cost;
                if (m_closed[m] || ng >= m_g[m]) return;
                m_g[m] = ng;
                m_parent[m] = n;
                open.push({ng + Octile(g, m, goal), m});
            });
        }
        return std::nullopt;
    }

private:
    std::vector<uint32_t> m_g;
    std::vector<bool> m_closed;
    std::vector<NodeIndex> m_parent;
};

// boost::astar_search on the grid's links as an adjacency list, stopped at the goal.
class BoostAStar {
public:
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, uint32_t>>;
    using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

    explicit BoostAStar(const GridGraph& g) : m_grid(g), m_graph(static_cast<size_t>(g.NodeCount())) {
        for (NodeIndex n = 0; n < g.NodeCount(); ++n)
            if (g.Walkable(n))
                ForEachLink(g, n, [&](NodeIndex m, uint32_t cost) {
                    boost::add_edge(static_cast<Vertex>(n), static_cast<Vertex>(m), cost, m_graph);
                });
        m_parent.resize(boost::num_vertices(m_graph));
        m_distance.resize(boost::num_vertices(m_graph));
        m_cost.resize(boost::num_vertices(m_graph));
    }

    std::optional<uint32_t> Search(NodeIndex start, NodeIndex goal, int& expanded) {
        struct Heuristic : boost::astar_heuristic<Graph, uint32_t> {
            const GridGraph* grid;
            NodeIndex goal;
            uint32_t operator()(Vertex v) const { return Octile(*grid, static_cast<NodeIndex>(v), goal); }
        };
        struct Found {};
        struct Visitor : boost::default_astar_visitor {
            Vertex goal;
            int* expanded;
            void examine_vertex(Vertex v, const Graph&) {
                ++*expanded;
                if (v == goal) throw Found{};
            }
        };
        Heuristic h;
        h.grid = &m_grid;
        h.goal = goal;
        Visitor visitor;
        visitor.goal = static_cast<Vertex>(goal);
        visitor.expanded = &expanded;
        expanded = 0;
        try {
            boost::astar_search(m_graph, static_cast<Vertex>(start), h,
                                boost::predecessor_map(m_parent.data())
                                    .distance_map(m_distance.data())
                                    .rank_map(m_cost.data())
                                    .visitor(visitor));
        } catch (const Found&) {
            return m_distance[static_cast<size_t>(goal)];
        }
        return std::nullopt;
    }

private:
    const GridGraph& m_grid;
    Graph m_graph;
    std::vector<Vertex> m_parent;
    std::vector<uint32_t> m_distance, m_cost;
};

} // namespace grid_peers

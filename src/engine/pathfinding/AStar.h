#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/pathfinding/GridGraph.h"

namespace engine {

// A* over a grid graph with an octile heuristic. One instance keeps its buffers between
// searches, so repeated searches allocate nothing once they have seen the largest grid.
class AStar {
public:
    // Costs in thousandths of a node step.
    static constexpr uint32_t kStraightCost = 1000;
    static constexpr uint32_t kDiagonalCost = 1414;

    // The cheapest path from start to end over nodes passable with the tag mask (walkable,
    // tag in the mask); a diagonal step also needs both nodes beside it passable. Fills out
    // with the nodes from start to end. False, with out empty, when either end is not passable
    // or no path exists; the search never visits a node twice, so it ends on any grid.
    bool Search(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask,
                std::vector<NodeIndex>& out);

    // From the given number of expanded nodes on (0: never), a search that has not ended yet
    // looks whether the end lies in a closed pocket of at most half that many nodes without the start,
    // and if so fails at once: a crowd that walls in the end would otherwise make it search the
    // whole region around the start. Results stay the same; only LastExpanded can be lower.
    void SetPocketCheck(int afterExpanded) { m_pocketCheckAt = afterExpanded; }

    // Cost of the last path found, in thousandths of a node step.
    uint32_t LastCost() const { return m_lastCost; }
    // Nodes taken from the open list by the last search.
    int LastExpanded() const { return m_lastExpanded; }

private:
    static constexpr uint8_t kNoDirection = 8;
    // A node's state in the search of its stamp (open or closed; older stamps mean unseen): the
    // cost so far and the direction of its parent.
    struct NodeState {
        uint32_t g = 0;
        uint16_t stamp = 0;
        uint8_t back = kNoDirection;
    };
    // An open-list entry is one number: f in the high 32 bits, then a coarse h, then the node,
    // so that entries compare by f, then h, then node.
    static constexpr int kNodeBits = 21;
    static constexpr int kTieBits = 32 - kNodeBits;
    static_assert((int64_t{1} << kNodeBits) >= GridGraph::kMaxNodes);
    static constexpr uint64_t kNodeMask = (uint64_t{1} << kNodeBits) - 1;
    static constexpr uint64_t kTieCap = (uint64_t{1} << kTieBits) - 1;
    struct Run;

    // Search's phases: the search's stamps and tie-break; the expansion until the end is
    // closed (true) or the open list runs dry or the end is found walled in; the neighbours a
    // closed node improves, queued; the path, read back from the end.
    Run BeginSearch(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask);
    bool Expand(const Run& run);
    void QueueNeighbours(const Run& run, NodeIndex n, uint32_t fNow);
    void TracePath(const Run& run, std::vector<NodeIndex>& out) const;
    // Whether the search follows the link from n in direction d: linked, and under the mask.
    bool Crossable(const Run& run, NodeIndex n, int d) const;
    static uint64_t OpenKey(const Run& run, uint32_t g, uint32_t h, NodeIndex n);
    // True when every node linked to the end, within limit nodes, is found and the start is
    // not one.
    bool EndEnclosed(const Run& run, int limit);

    std::vector<NodeState> m_nodes;
    // The open list (a binary heap of keys) and the nodes expanded next.
    std::vector<uint64_t> m_open;
    std::vector<NodeIndex> m_direct;
    uint32_t m_stamp = 0;
    int m_pocketCheckAt = 0;
    // The pocket walk's own marks (a node is seen when it holds the walk's stamp) and stack.
    std::vector<uint32_t> m_pocketSeen;
    std::vector<NodeIndex> m_pocketStack;
    uint32_t m_pocketStamp = 0;
    uint32_t m_lastCost = 0;
    int m_lastExpanded = 0;
};

} // namespace engine

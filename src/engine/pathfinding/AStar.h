#pragma once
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

    // Cost of the last path found, in thousandths of a node step.
    uint32_t LastCost() const { return m_lastCost; }
    // Nodes taken from the open list by the last search.
    int LastExpanded() const { return m_lastExpanded; }

private:
    // Eight bytes, so that a room's states stay in the nearest cache. The parent is the
    // neighbour in direction back, and a node's place is worked out from its index. g is kept
    // inverted: read as one number, stamp above ~g, a state is then below
    // (open stamp, ~g') exactly when g' improves it (unseen, or open with a higher g).
    struct NodeState {
        uint32_t notG = 0;
        uint16_t stamp = 0;  // open or closed in the search of that stamp; older values mean unseen
        uint8_t back = kNoDirection;
        uint8_t unused = 0;
    };
    static constexpr uint8_t kNoDirection = 8;

    std::vector<NodeState> m_nodes;
    // Storage of the open list (a binary heap of packed keys) and of the nodes expanded next.
    std::vector<uint64_t> m_open, m_direct;
    uint32_t m_stamp = 0;
    uint32_t m_lastCost = 0;
    int m_lastExpanded = 0;
};

} // namespace engine

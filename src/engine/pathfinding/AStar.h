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
    bool Search(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask, std::vector<NodeIndex>& out);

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
    // Eight bytes, so that a room's states stay in the nearest cache. The parent is the
    // neighbour in direction back, and a node's place is worked out from its index. Read as one
    // number, the stamp (open or closed in the search of that stamp; older values mean unseen)
    // sits above ~g and that above the way back, so a state is below (open stamp, ~g', 0)
    // exactly when g' improves it (unseen, or open with a higher g), with no field masked out.
    class NodeState {
    public:
        NodeState() = default;
        NodeState(uint16_t stamp, uint32_t g, uint8_t back)
            : m_bits((uint64_t{stamp} << 48) | (uint64_t{~g} << 16) | back) {}
        uint64_t Bits() const { return m_bits; }
        uint16_t Stamp() const { return static_cast<uint16_t>(m_bits >> 48); }
        uint32_t G() const { return ~static_cast<uint32_t>(m_bits >> 16); }
        uint8_t Back() const { return static_cast<uint8_t>(m_bits); }
        // From the open stamp to the closed one, the next.
        void Close() { m_bits += uint64_t{1} << 48; }
        void Unstamp() { m_bits &= (uint64_t{1} << 48) - 1; }

    private:
        uint64_t m_bits = kNoDirection;
    };

    // Per direction: the step in node indices, its cost and its step in x and z, side by side.
    // The opposite of direction d is d ^ 2 (+x and -x, +x+z and -x-z...), the way back.
    struct Step {
        int offset;
        uint32_t cost;
        int dx, dz;
        uint8_t back;
    };

    // Search's phases: the stamps, buffers and fixed facts of a query; the steps for a grid's
    // width; the loop that expands nodes until the end is closed (with kTestTags, under a mask
    // that leaves some tags out), queueing the neighbours an expansion improves.
    struct Query;
    Query Begin(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask);
    void MakeSteps(int width);
    template <bool kTestTags> bool Run(const GridGraph& graph, const Query& query);
    static unsigned ImprovedLinks(const Query& q, NodeIndex n, uint32_t g);
    // The path from the start to end, read back through the parents.
    static void TracePath(const NodeState* states, NodeIndex end, const std::array<Step, GridGraph::kDirections>& steps,
                          std::vector<NodeIndex>& out);
    // True when every node linked to end, within limit nodes, is found and start is not one.
    bool EndEnclosed(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask, int limit);

    // The steps and the row reciprocal for grids of the width they were made for (0: none yet).
    std::array<Step, GridGraph::kDirections> m_steps{};
    uint64_t m_rowMagic = 0;
    int m_stepsWidth = 0;
    std::vector<NodeState> m_nodes;
    // Storage of the open list (a binary heap of packed keys) and of the nodes expanded next.
    std::vector<uint64_t> m_open, m_direct;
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

#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/Math.h"
#include "engine/pathfinding/GridTypes.h"

namespace engine {

// A rectangular grid of square nodes on the ground plane. Each node has a walkable flag, a
// height and a tag; walkable nodes connect to their eight neighbours, a diagonal only when
// both nodes beside it are walkable too (no cutting past a wall's corner).
class GridGraph {
public:
    // Directions: +x, +z, -x, -z, then the diagonals +x+z, -x+z, -x-z, +x-z.
    static constexpr int kDirections = 8;
    static constexpr std::array<int, kDirections> kDx{1, 0, -1, 0, 1, -1, -1, 1};
    static constexpr std::array<int, kDirections> kDz{0, 1, 0, -1, 1, 1, -1, -1};
    // Largest grid accepted; settings beyond it are refused.
    static constexpr int kMaxSide = 4096;
    static constexpr int64_t kMaxNodes = 1 << 21;  // keeps every path cost within 32 bits

    GridGraph() = default;
    // A grid of walkable nodes at the origin's height with tag 0.
    explicit GridGraph(const GridGraphSettings& settings) { Configure(settings); }

    // Resets the grid to the settings (flat, walkable, tag 0). Bad settings are logged and
    // leave an empty grid.
    bool Configure(const GridGraphSettings& settings);
    const GridGraphSettings& Settings() const { return m_settings; }
    int Width() const { return m_settings.width; }
    int Depth() const { return m_settings.depth; }
    float NodeSize() const { return m_settings.nodeSize; }
    int NodeCount() const { return static_cast<int>(m_walkable.size()); }

    bool IsValid(NodeIndex n) const { return n >= 0 && n < NodeCount(); }
    NodeIndex IndexOf(int x, int z) const {
        return (x < 0 || z < 0 || x >= Width() || z >= Depth()) ? kNoNode : x + z * Width();
    }
    int XOf(NodeIndex n) const { return n % Width(); }
    int ZOf(NodeIndex n) const { return n / Width(); }
    // The node's centre at its height.
    Vector3 NodePosition(NodeIndex n) const;
    // The node whose square holds the point, or none outside the grid.
    NodeIndex NodeAt(Vector3 point) const;

    bool Walkable(NodeIndex n) const { return m_walkable[n] != 0; }
    void SetWalkable(NodeIndex n, bool walkable);
    float Height(NodeIndex n) const { return m_height[n]; }
    void SetHeight(NodeIndex n, float height) { m_height[n] = height; }
    uint32_t Tag(NodeIndex n) const { return m_tag[n]; }
    // Tags above 31 are refused with a log line.
    bool SetTag(NodeIndex n, uint32_t tag);
    // Walkable and carrying a tag of the mask.
    bool Passable(NodeIndex n, uint32_t tagMask) const {
        return m_walkable[n] != 0 && ((tagMask >> m_tag[n]) & 1u) != 0;
    }
    // Bit d set: the neighbour in direction d is connected (walkability only; tags are the
    // requester's business).
    uint8_t Connections(NodeIndex n) const { return m_connections[n]; }
    // Replaces out with the connected neighbours of the node.
    void GetNeighbours(NodeIndex n, std::vector<NodeIndex>& out) const;

    // The node nearest to the point on the ground plane that meets the constraint; ties go to
    // the node found first, searching rings outward from the point's square.
    NearestNode GetNearest(Vector3 point, const NearestNodeConstraint& constraint) const;
    // True when the straight line from a to b on the ground plane crosses only nodes passable
    // with the mask; passing exactly through a corner needs both nodes beside it passable.
    bool IsSegmentClear(Vector3 a, Vector3 b, uint32_t tagMask) const;

    // Evaluates every node from the source (walkability, height, tag).
    void Scan(const GridNodeSource& source);
    // Re-evaluates walkability and height of the nodes whose square overlaps the bounds on the
    // ground plane; their tags are kept. Returns how many nodes were evaluated.
    int Update(const Bounds& bounds, const GridNodeSource& source);
    // Sets the tag of the nodes whose centre lies within the bounds on the ground plane.
    int SetTagsInBounds(const Bounds& bounds, uint32_t tag);

private:
    friend class AStar;

    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool Empty() const { return x1 < x0 || z1 < z0; }
    };
    Range SquaresOverlapping(const Bounds& bounds) const;
    Range CentresWithin(const Bounds& bounds) const;
    void RecomputeConnections(Range range);
    uint8_t ComputeConnections(int x, int z) const;
    void Apply(NodeIndex n, const GridNodeSample& sample, bool keepTag, int& badSamples);

    GridGraphSettings m_settings;
    std::vector<uint8_t> m_walkable;
    std::vector<uint8_t> m_tag;
    std::vector<uint8_t> m_connections;
    std::vector<float> m_height;
};

} // namespace engine

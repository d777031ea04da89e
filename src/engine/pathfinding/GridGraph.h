#pragma once
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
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
    static constexpr int64_t kMaxNodes = 1 << 21; // keeps every path cost within 32 bits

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
    bool SetTag(NodeIndex n, uint32_t tag) {
        if (tag >= kTagCount) return RefuseTag(tag);
        WriteTag(n, static_cast<uint8_t>(tag));
        return true;
    }
    // Nodes carrying the tag.
    int TagNodeCount(uint32_t tag) const { return tag < kTagCount ? m_tagNodes[tag] : 0; }
    // Counts every write of a node's walkability or tag (scans, updates and single writes alike),
    // so a caller can tell that nobody touched the grid since it last looked.
    uint64_t Writes() const { return m_writes; }
    // Bit t set: some node carries tag t.
    uint32_t UsedTags() const { return m_usedTags; }
    // Walkable and carrying a tag of the mask.
    bool Passable(NodeIndex n, uint32_t tagMask) const {
        return m_walkable[n] != 0 && ((tagMask >> m_tag[n]) & 1u) != 0;
    }
    // Bit d set: the neighbour in direction d is connected (walkability only; tags are the
    // requester's business).
    uint8_t Connections(NodeIndex n) const { return m_connections[n]; }
    // Calls visit(neighbour) for the connected neighbours of the node.
    template <class Visit> void ForEachNeighbour(NodeIndex n, const Visit& visit) const {
        for (unsigned links = m_connections[n]; links != 0; links &= links - 1) {
            const int d = std::countr_zero(links);
            visit(n + m_steps[d]);
        }
    }
    // Replaces out with the same neighbours in the same order.
    void GetNeighbours(NodeIndex n, std::vector<NodeIndex>& out) const {
        // Sized first, so that filling it needs no test of its capacity.
        const unsigned links = m_connections[n];
        out.resize(static_cast<size_t>(std::popcount(links)));
        NodeIndex* at = out.data();
        for (unsigned open = links; open != 0; open &= open - 1) *at++ = n + m_steps[std::countr_zero(open)];
    }

    // The node nearest to the point on the ground plane that meets the constraint; ties go to
    // the node found first, searching rings outward from the point's square.
    NearestNode GetNearest(Vector3 point, const NearestNodeConstraint& constraint) const;
    // The node of the point's own square when it meets the constraint, which makes it
    // GetNearest's answer at a look-up's cost; kNoNode otherwise (GetNearest may still find one).
    NodeIndex OwnNode(Vector3 point, const NearestNodeConstraint& constraint) const {
        int x = 0, z = 0;
        // Within its own square a point is nearer that centre than the unlimited distance.
        if (constraint.maxDistance != std::numeric_limits<float>::infinity() || !CellOf(point, x, z)) return kNoNode;
        const NodeIndex own = x + z * Width();
        return (!constraint.walkableOnly || m_walkable[own] != 0) &&
                       (constraint.tagMask == kAllTags || ((constraint.tagMask >> m_tag[own]) & 1u) != 0)
                   ? own
                   : kNoNode;
    }
    // GetNearest's node alone. A point on a node that qualifies, the usual case, costs a look-up.
    NodeIndex NearestIndex(Vector3 point, const NearestNodeConstraint& constraint) const {
        const NodeIndex own = OwnNode(point, constraint);
        return own != kNoNode ? own : GetNearest(point, constraint).node;
    }
    // True when the straight line from a to b on the ground plane crosses only nodes passable
    // with the mask; passing exactly through a corner needs both nodes beside it passable.
    bool IsSegmentClear(Vector3 a, Vector3 b, uint32_t tagMask) const;
    // Grid coordinates of the square holding the point (the node NodeAt gives); false outside.
    bool CellOf(Vector3 point, int& x, int& z) const {
        if (NodeCount() == 0) return false;
        const double fx = Units(point.x, m_settings.origin.x), fz = Units(point.z, m_settings.origin.z);
        if (!(fx >= 0 && fz >= 0 && fx < Width() && fz < Depth())) return false;
        x = static_cast<int>(fx);
        z = static_cast<int>(fz);
        return true;
    }
    // The walk of IsSegmentClear from a's square (x, z) to b's (ex, ez), both already known to
    // be passable: passable(x, z) answers for the squares crossed in between. Shared so that a
    // caller testing many lines with its own passability map gets the very same answers.
    template <class PassableAt>
    bool TraceSegment(Vector3 a, Vector3 b, int x, int z, int ex, int ez, const PassableAt& passable) const;

    // Replaces out with the bitmap of the nodes passable with the mask: bit n % 64 of word n / 64
    // for node n, the bits past the last node 0: a copy of what PassableMap keeps.
    void PassableBits(uint32_t tagMask, std::vector<uint64_t>& out) const;
    // The same bitmap, kept for the last mask asked until the next write: a search and the
    // smoothing of its path, and the searches of one step, share it. Zero words lie before and
    // after it, so that the bits of a node's whole neighbourhood may be read as words from any
    // node's place (a row and a word more either side). Valid until the next write or the next
    // call with another mask.
    const uint64_t* PassableMap(uint32_t tagMask) const;

    // Evaluates every node from the source (walkability, height, tag).
    void Scan(const GridNodeSource& source);
    // Re-evaluates walkability and height of the nodes whose square overlaps the bounds on the
    // ground plane; their tags are kept. Returns how many nodes were evaluated.
    int Update(const Bounds& bounds, const GridNodeSource& source);
    // Sets the tag of the nodes whose centre lies within the bounds on the ground plane.
    int SetTagsInBounds(const Bounds& bounds, uint32_t tag);

private:
    friend class AStar;
    friend class PathSmoother;

    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool Empty() const { return x1 < x0 || z1 < z0; }
    };
    // (p - from) / nodeSize in double. A power-of-two node size (the usual 1) has an exact
    // reciprocal, and multiplying by it gives the quotient to the last bit without a division.
    double Units(float p, float from) const {
        const double d = static_cast<double>(p) - from;
        return m_reciprocalExact ? d * m_reciprocal : d / m_settings.nodeSize;
    }
    Range SquaresOverlapping(const Bounds& bounds) const;
    Range CentresWithin(const Bounds& bounds) const;
    void RecomputeConnections(Range range);
    uint8_t ComputeConnections(int x, int z) const;
    void Apply(NodeIndex n, const GridNodeSample& sample, bool keepTag, int& badSamples);
    // The byte arrays and the bitmaps change together, only through these two. A tag is written
    // inline: the occupancy marks write a few each step.
    void WriteWalkable(NodeIndex n, bool walkable);
    void WriteTag(NodeIndex n, uint8_t tag) {
        ++m_writes;
        const uint8_t old = m_tag[n];
        if (old == tag) return;
        m_tag[n] = tag;
        const size_t w = static_cast<size_t>(n) / 64;
        const uint64_t bit = uint64_t{1} << (n % 64);
        m_tagBits[old][w] &= ~bit;
        if (--m_tagNodes[old] == 0) m_usedTags &= ~(1u << old);
        auto& bits = m_tagBits[tag];
        if (bits.empty()) bits.assign(m_walkableBits.size(), 0);
        bits[w] |= bit;
        ++m_tagNodes[tag];
        m_usedTags |= 1u << tag;
    }
    // Logs the refusal of a tag above 31; false.
    static bool RefuseTag(uint32_t tag);

    GridGraphSettings m_settings;
    // Per direction, the step in node indices.
    std::array<int, kDirections> m_steps{};
    double m_reciprocal = 1.0;
    bool m_reciprocalExact = true;
    std::vector<uint8_t> m_walkable;
    std::vector<uint8_t> m_tag;
    std::vector<uint8_t> m_connections;
    std::vector<float> m_height;
    // Bitmaps of the walkable nodes and of each tag's nodes (a tag's map is made when the tag
    // is first written), kept so that a mask's passable nodes come from a few word operations.
    std::vector<uint64_t> m_walkableBits;
    std::array<std::vector<uint64_t>, kTagCount> m_tagBits;
    std::array<int, kTagCount> m_tagNodes{};
    // Bit t set while m_tagNodes[t] is above zero: every search asks.
    uint32_t m_usedTags = 0;
    uint64_t m_writes = 0;
    // PassableMap's bitmap with its padding, and the mask and write count it was made for.
    mutable std::vector<uint64_t> m_map;
    mutable uint32_t m_mapMask = 0;
    mutable uint64_t m_mapWrites = ~uint64_t{0};
};

template <class PassableAt>
bool GridGraph::TraceSegment(Vector3 a, Vector3 b, int x, int z, int ex, int ez, const PassableAt& passable) const {
    const double ax = Units(a.x, m_settings.origin.x), az = Units(a.z, m_settings.origin.z);
    const double dx = Units(b.x, a.x), dz = Units(b.z, a.z);
    const int sx = ex > x ? 1 : -1, sz = ez > z ? 1 : -1;
    const double inf = std::numeric_limits<double>::infinity();
    // Line parameter at which the next vertical and horizontal cell border is crossed.
    double tx = dx == 0 ? inf : ((sx > 0 ? x + 1 - ax : ax - x) / std::fabs(dx));
    double tz = dz == 0 ? inf : ((sz > 0 ? z + 1 - az : az - z) / std::fabs(dz));
    const double stepX = dx == 0 ? inf : 1 / std::fabs(dx), stepZ = dz == 0 ? inf : 1 / std::fabs(dz);
    constexpr double kCorner = 1e-7;
    // Each move brings the cell one column or row nearer the last one, so this ends.
    while (x != ex || z != ez) {
        const bool moveX = x != ex && (z == ez || tx < tz - kCorner);
        const bool moveZ = z != ez && (x == ex || tz < tx - kCorner);
        if (!moveX && !moveZ) {
            // Through a corner: the two squares beside it must be passable.
            if (!passable(x + sx, z) || !passable(x, z + sz)) return false;
            x += sx;
            z += sz;
            tx += stepX;
            tz += stepZ;
        } else if (moveX) {
            x += sx;
            tx += stepX;
        } else {
            z += sz;
            tz += stepZ;
        }
        if (!passable(x, z)) return false;
    }
    return true;
}

} // namespace engine

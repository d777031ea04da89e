/*
 * Keeps a grid's walkability, tags and heights together with what is derived from them: a byte of
 * connections per node and bitmaps of the walkable and tagged nodes. Configure sizes all of it,
 * and the scan, update and setter methods then write single nodes through WriteWalkable and
 * WriteTag, which keep arrays and bitmaps in step and raise the write count. Connections are not
 * refreshed by those writes, so a method that changes walkability ends with RecomputeConnections
 * over the nodes it may have affected. The queries read this state; PassableMap also caches a
 * combined bitmap that the write count makes stale.
 */
#include "engine/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Index range [a, b] of the cells along one axis that a span [lo, hi] (in cell units) covers,
// clamped to [0, count). Worked in double so huge or infinite spans clamp instead of wrapping.
bool AxisRange(double lo, double hi, int count, int& a, int& b) {
    if (std::isnan(lo) || std::isnan(hi) || hi < lo) return false;
    double fa = std::floor(lo), fb = std::floor(hi);
    if (fb < 0 || fa >= count) return false;
    // The limits are compared while still double, because converting a value outside int's range
    // is undefined.
    a = fa < 0 ? 0 : static_cast<int>(fa);
    b = fb >= count ? count - 1 : static_cast<int>(fb);
    return true;
}

} // namespace

// Everything is cleared before the settings are checked, so a refusal leaves NodeCount at 0, which
// the scans, bounds look-ups and point queries test for.
bool GridGraph::Configure(const GridGraphSettings& settings) {
    m_settings = {};
    m_steps = {};
    // PassableMap's cache is not cleared here; the new count is what makes it rebuild.
    ++m_writes;
    m_walkable.clear();
    m_tag.clear();
    m_connections.clear();
    m_height.clear();
    m_walkableBits.clear();
    for (auto& bits : m_tagBits) bits.clear();
    m_tagNodes.fill(0);
    m_usedTags = 0;
    // The product is taken in 64 bits and has its own limit below the square of the side limit:
    // 4096 x 512 is just accepted, 4096 x 513 is not.
    const bool sizeOk = settings.width > 0 && settings.depth > 0 && settings.width <= kMaxSide &&
                        settings.depth <= kMaxSide && int64_t{settings.width} * settings.depth <= kMaxNodes;
    const bool nodeOk = std::isfinite(settings.nodeSize) && settings.nodeSize > 0 && Finite(settings.origin);
    if (!sizeOk || !nodeOk) {
        Log::Error("Grid graph refused: " + std::to_string(settings.width) + " x " + std::to_string(settings.depth) +
                   " nodes of size " + std::to_string(settings.nodeSize));
        return false;
    }
    m_settings = settings;
    // With width 100, direction 4 (+x+z) becomes 101 and direction 5 (-x+z) becomes 99.
    for (int d = 0; d < kDirections; ++d) m_steps[d] = kDx[d] + kDz[d] * settings.width;
    int exponent = 0;
    // frexp gives a positive number's mantissa in [0.5, 1), and exactly 0.5 only for a power of
    // two: 0.25 is 0.5 x 2^-1, while 3 is 0.75 x 2^2.
    m_reciprocalExact = std::frexp(settings.nodeSize, &exponent) == 0.5f;
    m_reciprocal = 1.0 / settings.nodeSize;
    const size_t count = static_cast<size_t>(settings.width) * static_cast<size_t>(settings.depth);
    m_walkable.assign(count, 1);
    m_tag.assign(count, 0);
    m_connections.assign(count, 0);
    m_height.assign(count, settings.origin.y);
    m_walkableBits.assign((count + 63) / 64, ~uint64_t{0});
    // Bits past the last node must stay 0. For 70 nodes the second word keeps its low 6 bits; at a
    // multiple of 64 the mask would come out as 0 and wipe a full word, hence the test.
    if (count % 64 != 0) m_walkableBits.back() = (uint64_t{1} << (count % 64)) - 1;
    // All nodes start walkable with tag 0, so at this moment the two bitmaps are equal.
    m_tagBits[0] = m_walkableBits;
    m_tagNodes[0] = static_cast<int>(count);
    m_usedTags = 1u;
    RecomputeConnections({0, 0, Width() - 1, Depth() - 1});
    return true;
}

Vector3 GridGraph::NodePosition(NodeIndex n) const {
    const float s = m_settings.nodeSize;
    return {m_settings.origin.x + (static_cast<float>(XOf(n)) + 0.5f) * s, m_height[n],
            m_settings.origin.z + (static_cast<float>(ZOf(n)) + 0.5f) * s};
}

NodeIndex GridGraph::NodeAt(Vector3 point) const {
    int x = 0, z = 0;
    return CellOf(point, x, z) ? x + z * Width() : kNoNode;
}

// Leaves the connections of this node and its neighbours out of date; callers recompute them once
// their writes are done.
void GridGraph::WriteWalkable(NodeIndex n, bool walkable) {
    ++m_writes;
    m_walkable[n] = walkable ? 1 : 0;
    uint64_t& word = m_walkableBits[static_cast<size_t>(n) / 64];
    const uint64_t bit = uint64_t{1} << (n % 64);
    word = walkable ? word | bit : word & ~bit;
}

void GridGraph::PassableBits(uint32_t tagMask, std::vector<uint64_t>& out) const {
    const uint64_t* const map = PassableMap(tagMask);
    out.assign(map, map + m_walkableBits.size());
}

// Starts from the walkable bits and removes the nodes of each tag in use that the mask leaves out,
// so the cost grows with the refused tags, not with the nodes. Although const, it refills the
// mutable cache, which can move or overwrite the map an earlier call returned.
const uint64_t* GridGraph::PassableMap(uint32_t tagMask) const {
    // Width 100 gives 2 + 2 = 4 zero words on each side.
    const size_t pad = static_cast<size_t>(Width() + 63) / 64 + 2;
    if (m_mapWrites != m_writes || m_mapMask != tagMask) {
        const size_t words = m_walkableBits.size();
        m_map.assign(words + 2 * pad, 0);
        uint64_t* const bits = m_map.data() + pad;
        std::copy(m_walkableBits.begin(), m_walkableBits.end(), bits);
        // Each pass drops the lowest set bit. With used tags 0b1011 and mask 0b0010, 0b1001
        // remains, so the maps of tags 0 and 3 are subtracted. A tag in use has had its map made,
        // so reading all its words is in range.
        for (uint32_t tags = m_usedTags & ~tagMask; tags != 0; tags &= tags - 1) {
            const uint64_t* refused = m_tagBits[std::countr_zero(tags)].data();
            for (size_t w = 0; w < words; ++w) bits[w] &= ~refused[w];
        }
        m_mapMask = tagMask;
        m_mapWrites = m_writes;
    }
    return m_map.data() + pad;
}

void GridGraph::SetWalkable(NodeIndex n, bool walkable) {
    WriteWalkable(n, walkable);
    const int x = XOf(n), z = ZOf(n);
    // A node's connections depend only on itself and its eight neighbours, so the 3 x 3 block
    // holds all the bytes this write can change.
    RecomputeConnections({x - 1, z - 1, x + 1, z + 1});
}

bool GridGraph::RefuseTag(uint32_t tag) {
    Log::Error("Node tag " + std::to_string(tag) + " refused: tags are 0..31");
    return false;
}

uint8_t GridGraph::ComputeConnections(int x, int z) const {
    const NodeIndex n = x + z * Width();
    if (!m_walkable[n]) return 0;
    auto open = [&](int d) {
        NodeIndex m = IndexOf(x + kDx[d], z + kDz[d]);
        return m != kNoNode && m_walkable[m] != 0;
    };
    uint8_t bits = 0;
    // The orthogonal bits come first because the diagonals below are decided from them.
    for (int d = 0; d < 4; ++d)
        if (open(d)) bits |= static_cast<uint8_t>(1u << d);
    for (int d = 4; d < kDirections; ++d) {
        // For d = 4 (+x+z) these are 0 and 1, +x and +z; for d = 7 (+x-z) they are 3 and, wrapped
        // by the mask, 0: -z and +x.
        const int a = d - 4, b = (d - 3) & 3; // the two orthogonal steps beside the diagonal
        if ((bits & (1u << a)) && (bits & (1u << b)) && open(d)) bits |= static_cast<uint8_t>(1u << d);
    }
    return bits;
}

// Clamps the range itself, so callers may pass one that reaches past the edges. Walkability must
// be final for the range and the nodes around it.
void GridGraph::RecomputeConnections(Range r) {
    r.x0 = std::max(r.x0, 0);
    r.z0 = std::max(r.z0, 0);
    r.x1 = std::min(r.x1, Width() - 1);
    r.z1 = std::min(r.z1, Depth() - 1);
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x) m_connections[x + z * Width()] = ComputeConnections(x, z);
}

NearestNode GridGraph::GetNearest(Vector3 point, const NearestNodeConstraint& c) const {
    NearestNode best;
    if (NodeCount() == 0 || !std::isfinite(point.x) || !std::isfinite(point.z) || std::isnan(c.maxDistance))
        return best;
    const double s = m_settings.nodeSize;
    const double fx = Units(point.x, m_settings.origin.x);
    const double fz = Units(point.z, m_settings.origin.z);
    // Clamped before the conversion to int; a point outside the grid starts its rings from the
    // nearest border cell.
    const int cx = static_cast<int>(std::clamp(std::floor(fx), 0.0, static_cast<double>(Width() - 1)));
    const int cz = static_cast<int>(std::clamp(std::floor(fz), 0.0, static_cast<double>(Depth() - 1)));
    const int maxRing = std::max({cx, Width() - 1 - cx, cz, Depth() - 1 - cz});
    const double limitSq = static_cast<double>(c.maxDistance) * c.maxDistance;
    double bestSq = std::numeric_limits<double>::infinity();
    // A point inside the grid is nearer its own square's centre than any other (the squares are
    // the centres' Voronoi cells): when that node qualifies, no ring needs a look.
    if (fx >= 0 && fz >= 0 && fx < Width() && fz < Depth()) {
        const NodeIndex own = cx + cz * Width();
        const double dx = (cx + 0.5 - fx) * s, dz = (cz + 0.5 - fz) * s;
        const double d = dx * dx + dz * dz;
        if ((!c.walkableOnly || m_walkable[own]) && ((c.tagMask >> m_tag[own]) & 1u) != 0 && d <= limitSq) {
            best.node = own;
            best.position = NodePosition(own);
            best.distance = static_cast<float>(std::sqrt(d));
            return best;
        }
    }

    auto consider = [&](int x, int z) {
        const NodeIndex n = x + z * Width();
        if (c.walkableOnly && !m_walkable[n]) return;
        if (((c.tagMask >> m_tag[n]) & 1u) == 0) return;
        const double dx = (x + 0.5 - fx) * s, dz = (z + 0.5 - fz) * s;
        const double d = dx * dx + dz * dz;
        // The strict comparison lets the first node found win a tie.
        if (d < bestSq && d <= limitSq) {
            bestSq = d;
            best.node = n;
        }
    };
    for (int r = 0; r <= maxRing; ++r) {
        // Every node of ring r is at least r - 0.5 squares from the point, inside the grid or not.
        const double ringMin = r == 0 ? 0.0 : (r - 0.5) * s;
        // With node size 1 and a best distance of 1.2, ring 2 starts at 1.5 and 2.25 >= 1.44 ends
        // the search. A best of 2 in ring 1 does not, since ring 2 could still hold a nearer node.
        if (ringMin * ringMin >= bestSq || ringMin * ringMin > limitSq) break;
        const int x0 = std::max(cx - r, 0), x1 = std::min(cx + r, Width() - 1);
        if (cz - r >= 0)
            for (int x = x0; x <= x1; ++x) consider(x, cz - r);
        if (r > 0 && cz + r < Depth())
            for (int x = x0; x <= x1; ++x) consider(x, cz + r);
        // The rows above already took the corners, so the side columns leave them out and no node
        // is considered twice.
        const int z0 = std::max(cz - r + 1, 0), z1 = std::min(cz + r - 1, Depth() - 1);
        if (r > 0 && cx - r >= 0)
            for (int z = z0; z <= z1; ++z) consider(cx - r, z);
        if (r > 0 && cx + r < Width())
            for (int z = z0; z <= z1; ++z) consider(cx + r, z);
    }
    if (best) {
        best.position = NodePosition(best.node);
        best.distance = static_cast<float>(std::sqrt(bestSq));
    }
    return best;
}

bool GridGraph::IsSegmentClear(Vector3 a, Vector3 b, uint32_t tagMask) const {
    int x = 0, z = 0, ex = 0, ez = 0;
    if (!CellOf(a, x, z) || !CellOf(b, ex, ez)) return false;
    if (!Passable(x + z * Width(), tagMask) || !Passable(ex + ez * Width(), tagMask)) return false;
    // Short lines, the smoother's daily fare: two squares side by side form a convex block; so
    // do four around a corner when all are passable.
    const int adx = std::abs(ex - x), adz = std::abs(ez - z);
    if (adx + adz <= 1) return true;
    // When one of the two side nodes is blocked the line may still pass through the other alone,
    // so that case goes on to the full walk.
    if (adx == 1 && adz == 1 && Passable(IndexOf(ex, z), tagMask) && Passable(IndexOf(x, ez), tagMask)) return true;
    return TraceSegment(a, b, x, z, ex, ez, [&](int cx, int cz) { return Passable(cx + cz * Width(), tagMask); });
}

// Bad values are replaced, and a node counts once even if both its height and tag are bad. With
// keepTag the sample's tag is not looked at, so it cannot count as bad.
void GridGraph::Apply(NodeIndex n, const GridNodeSample& sample, bool keepTag, int& badSamples) {
    bool bad = false;
    float height = sample.height;
    if (!std::isfinite(height)) {
        height = m_settings.origin.y;
        bad = true;
    }
    WriteWalkable(n, sample.walkable);
    m_height[n] = height;
    if (!keepTag) {
        if (sample.tag < kTagCount)
            WriteTag(n, static_cast<uint8_t>(sample.tag));
        else {
            WriteTag(n, 0);
            bad = true;
        }
    }
    if (bad) ++badSamples;
}

void GridGraph::Scan(const GridNodeSource& source) {
    if (NodeCount() == 0 || !source) return;
    int bad = 0;
    const float s = m_settings.nodeSize;
    for (int z = 0; z < Depth(); ++z)
        for (int x = 0; x < Width(); ++x) {
            Vector3 centre{m_settings.origin.x + (static_cast<float>(x) + 0.5f) * s, m_settings.origin.y,
                           m_settings.origin.z + (static_cast<float>(z) + 0.5f) * s};
            Apply(x + z * Width(), source(x, z, centre), false, bad);
        }
    // Done once after all writes, since a connection also depends on nodes that are scanned later.
    RecomputeConnections({0, 0, Width() - 1, Depth() - 1});
    if (bad > 0)
        Log::Warning(
            "Grid scan: " + std::to_string(bad) +
            " nodes had a tag above 31 or a height that is not a number; they got tag 0 and the origin's height");
}

GridGraph::Range GridGraph::SquaresOverlapping(const Bounds& bounds) const {
    Range r;
    if (NodeCount() == 0) return r;
    const double s = m_settings.nodeSize;
    const Vector3 lo = bounds.min, hi = bounds.max;
    if (!AxisRange((lo.x - m_settings.origin.x) / s, (hi.x - m_settings.origin.x) / s, Width(), r.x0, r.x1) ||
        !AxisRange((lo.z - m_settings.origin.z) / s, (hi.z - m_settings.origin.z) / s, Depth(), r.z0, r.z1))
        return Range{};
    return r;
}

GridGraph::Range GridGraph::CentresWithin(const Bounds& bounds) const {
    Range r;
    if (NodeCount() == 0) return r;
    const double s = m_settings.nodeSize;
    const Vector3 lo = bounds.min, hi = bounds.max;
    // Centre x + 0.5 within [lo, hi]  <=>  x in [ceil(lo - 0.5), floor(hi - 0.5)].
    auto axis = [](double l, double h, int count, int& a, int& b) {
        if (std::isnan(l) || std::isnan(h)) return false;
        double fa = std::ceil(l - 0.5), fb = std::floor(h - 0.5);
        // A span may fall between two centres: [0.6, 1.4] gives 1 and 0, so no node. [0.6, 2.4]
        // gives node 1 alone, where SquaresOverlapping would take 0 to 2.
        if (fb < fa || fb < 0 || fa >= count) return false;
        a = fa < 0 ? 0 : static_cast<int>(fa);
        b = fb >= count ? count - 1 : static_cast<int>(fb);
        return true;
    };
    if (!axis((lo.x - m_settings.origin.x) / s, (hi.x - m_settings.origin.x) / s, Width(), r.x0, r.x1) ||
        !axis((lo.z - m_settings.origin.z) / s, (hi.z - m_settings.origin.z) / s, Depth(), r.z0, r.z1))
        return Range{};
    return r;
}

int GridGraph::Update(const Bounds& bounds, const GridNodeSource& source) {
    if (!source) return 0;
    const Range r = SquaresOverlapping(bounds);
    if (r.Empty()) return 0;
    int bad = 0;
    const float s = m_settings.nodeSize;
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x) {
            Vector3 centre{m_settings.origin.x + (static_cast<float>(x) + 0.5f) * s, m_settings.origin.y,
                           m_settings.origin.z + (static_cast<float>(z) + 0.5f) * s};
            Apply(x + z * Width(), source(x, z, centre), true, bad);
        }
    // One node wider than the update, as the nodes around it may have gained or lost a link to it.
    RecomputeConnections({r.x0 - 1, r.z0 - 1, r.x1 + 1, r.z1 + 1});
    if (bad > 0) Log::Warning("Grid update: " + std::to_string(bad) + " nodes had a height that is not a number");
    return (r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1);
}

// Connections ignore tags, so nothing is recomputed. The result counts the nodes in range,
// including those that already had the tag.
int GridGraph::SetTagsInBounds(const Bounds& bounds, uint32_t tag) {
    if (tag >= kTagCount) {
        RefuseTag(tag);
        return 0;
    }
    const Range r = CentresWithin(bounds);
    if (r.Empty()) return 0;
    for (int z = r.z0; z <= r.z1; ++z)
        for (int x = r.x0; x <= r.x1; ++x) WriteTag(x + z * Width(), static_cast<uint8_t>(tag));
    return (r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1);
}

} // namespace engine

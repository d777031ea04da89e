#include "engine/pathfinding/PathSmoother.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

bool SameBits(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

// Splits every segment into parts equal pieces within the vector itself, filling from the back
// so that no original point is overwritten before its last use.
void Subdivide(std::vector<Vector3>& points, int parts) {
    const size_t count = points.size();
    points.resize((count - 1) * static_cast<size_t>(parts) + 1);
    points.back() = points[count - 1];
    for (size_t i = count - 1; i-- > 0;) {
        const Vector3 a = points[i], b = points[i + 1];
        for (int k = parts - 1; k >= 0; --k)
            points[i * static_cast<size_t>(parts) + static_cast<size_t>(k)] =
                Vector3::LerpUnclamped(a, b, static_cast<float>(k) / static_cast<float>(parts));
    }
}

} // namespace

// The line-of-sight answers of GridGraph::IsSegmentClear for one tag mask, with the squares of
// the points kept and passability read from a bitmap. The grid's placement is copied in, so
// that finding a point's square reads nothing through the graph: stores into the point lists
// could alias it and force reloads at every try.
class PathSmoother::Sight {
public:
    // Two ints and nothing else, so that it travels in one register (a flag beside them made
    // the compiler merge partial stores, and every read then waited on them).
    struct Cell {
        int x = -1, z = 0;  // x < 0: outside the grid or not passable
        bool Open() const { return x >= 0; }
        // Side by side or the same square: a line between them stays on the two.
        bool Touches(Cell o) const { return std::abs(o.x - x) + std::abs(o.z - z) <= 1; }
    };

    // Passability is kept in bits, which must outlive the use of this sight (and of its copies).
    void Reset(const GridGraph& graph, uint32_t tagMask, std::vector<uint64_t>& bits) {
        m_graph = &graph;
        m_width = static_cast<size_t>(graph.Width());
        m_columns = graph.Width();
        m_rows = graph.Depth();
        m_originX = graph.m_settings.origin.x;
        m_originZ = graph.m_settings.origin.z;
        m_exact = graph.m_reciprocalExact;
        m_reciprocal = graph.m_reciprocal;
        m_nodeSize = graph.m_settings.nodeSize;
        graph.PassableBits(tagMask, bits);
        m_bits = bits.data();
    }

    // GridGraph::CellOf, worked the same way to the last bit, and the square's passability.
    Cell CellOf(Vector3 p) const {
        const double dx = static_cast<double>(p.x) - m_originX, dz = static_cast<double>(p.z) - m_originZ;
        const double fx = m_exact ? dx * m_reciprocal : dx / m_nodeSize;
        const double fz = m_exact ? dz * m_reciprocal : dz / m_nodeSize;
        Cell c;
        if (!(fx >= 0 && fz >= 0 && fx < m_columns && fz < m_rows)) return c;
        const int x = static_cast<int>(fx), z = static_cast<int>(fz);
        if (Passable(x, z)) c = {x, z};
        return c;
    }

    bool Clear(Vector3 a, Cell ca, Vector3 b, Cell cb) const {
        if (!ca.Open() || !cb.Open()) return false;
        return ca.Touches(cb) || FarClear(a, ca, b, cb);
    }

    // Ends open and not touching.
    [[gnu::noinline]] bool FarClear(Vector3 a, Cell ca, Vector3 b, Cell cb) const {
        // The line never leaves the block of squares spanned by its ends; when all of them are
        // passable the walk could only agree. Diagonal neighbours, the usual case, have two
        // squares besides their own in that block.
        if (std::abs(cb.x - ca.x) == 1 && std::abs(cb.z - ca.z) == 1) {
            if (Passable(ca.x, cb.z) && Passable(cb.x, ca.z)) return true;
        } else if (BlockPassable(std::min(ca.x, cb.x), std::min(ca.z, cb.z), std::max(ca.x, cb.x),
                                 std::max(ca.z, cb.z))) {
            return true;
        }
        return m_graph->TraceSegment(a, b, ca.x, ca.z, cb.x, cb.z, [this](int x, int z) { return Passable(x, z); });
    }

private:
    bool Passable(int x, int z) const {
        const size_t n = static_cast<size_t>(z) * m_width + static_cast<size_t>(x);
        return ((m_bits[n / 64] >> (n % 64)) & 1u) != 0;
    }

    bool BlockPassable(int x0, int z0, int x1, int z1) const {
        for (int z = z0; z <= z1; ++z) {
            // The row's squares are the bits first..last.
            const size_t first = static_cast<size_t>(z) * m_width + static_cast<size_t>(x0);
            const size_t last = first + static_cast<size_t>(x1 - x0);
            for (size_t w = first / 64; w <= last / 64; ++w) {
                const size_t lo = w == first / 64 ? first % 64 : 0, hi = w == last / 64 ? last % 64 : 63;
                const uint64_t want = (~uint64_t{0} >> (63 - hi)) & (~uint64_t{0} << lo);
                if ((m_bits[w] & want) != want) return false;
            }
        }
        return true;
    }

    const GridGraph* m_graph = nullptr;
    size_t m_width = 0;
    double m_columns = 0, m_rows = 0;
    double m_originX = 0, m_originZ = 0;
    bool m_exact = true;
    double m_reciprocal = 1, m_nodeSize = 1;
    const uint64_t* m_bits = nullptr;
};

// Buffers kept between paths so that smoothing allocates nothing once warm.
struct PathSmoother::Work {
    std::vector<uint64_t> passable;
    std::vector<Sight::Cell> cells;
    // Set when the point or one of its neighbours changed since the point's last try.
    std::vector<uint8_t> dirty;
};

void PathSmoother::Apply(Path& path, const GridGraph& graph) const {
    if (path.Error()) return;
    Smooth(path.m_points, graph, path.TagMask(), m_settings);
    path.PointsChanged();
}

void PathSmoother::Smooth(std::vector<Vector3>& points, const GridGraph& graph, uint32_t tagMask,
                          const SimpleSmoothSettings& settings) {
    if (points.size() < 2) return;
    const int subdivisions = std::clamp(settings.subdivisions, 0, 6);
    const int iterations = std::clamp(settings.iterations, 0, 64);
    const float strength = std::isfinite(settings.strength) ? std::clamp(settings.strength, 0.0f, 1.0f) : 0.0f;

    if (subdivisions > 0) Subdivide(points, 1 << subdivisions);
    if (strength <= 0 || points.size() < 3 || iterations == 0) return;

    if (graph.NodeCount() == 0) return;  // no square to stand on: no move would be kept

    thread_local Work work;
    // On the stack: read through the thread's storage, every field would be fetched again after
    // each store into the lists.
    Sight sight;
    sight.Reset(graph, tagMask, work.passable);
    const size_t count = points.size();
    work.cells.resize(count);
    work.dirty.assign(count, 1);
    Sight::Cell* const cells = work.cells.data();
    uint8_t* const dirty = work.dirty.data();
    Vector3* const at = points.data();
    for (size_t i = 0; i < count; ++i) cells[i] = sight.CellOf(at[i]);

    // In place, so each accepted point is checked against its neighbours' current places; the
    // line-of-sight invariant then holds for every segment after every move. A try depends only
    // on the point and its two neighbours, so one whose three are unchanged since its last try
    // would come out the same and is skipped: straight runs settle at once and only the bends
    // keep working.
    for (int it = 0; it < iterations; ++it) {
        // The previous point rides along in registers: reading back the one just stored would
        // wait on the store.
        Vector3 prev = at[0];
        Sight::Cell prevCell = cells[0];
        for (size_t i = 1; i + 1 < count; ++i) {
            const Vector3 here = at[i];
            if (dirty[i] == 0) {
                prev = here;
                prevCell = cells[i];
                continue;
            }
            dirty[i] = 0;
            const Vector3 next = at[i + 1];
            const Sight::Cell nextCell = cells[i + 1];
            const Vector3 mid = (prev + next) * 0.5f;
            const Vector3 moved = Vector3::LerpUnclamped(here, mid, strength);
            const Sight::Cell cell = sight.CellOf(moved);
            if (sight.Clear(prev, prevCell, moved, cell) && sight.Clear(moved, cell, next, nextCell)) {
                if (!SameBits(moved, here)) dirty[i - 1] = dirty[i] = dirty[i + 1] = 1;
                at[i] = moved;
                cells[i] = cell;
                prev = moved;
                prevCell = cell;
            } else {
                prev = here;
                prevCell = cells[i];
            }
        }
    }
}

} // namespace engine

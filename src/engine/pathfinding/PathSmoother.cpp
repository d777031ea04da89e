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
// the points kept and passability read from a bitmap.
class PathSmoother::Sight {
public:
    // Two ints and nothing else, so that it travels in one register (a flag beside them made
    // the compiler merge partial stores, and every read then waited on them).
    struct Cell {
        int x = -1, z = 0;  // x < 0: outside the grid or not passable
        bool Open() const { return x >= 0; }
    };

    void Reset(const GridGraph& graph, uint32_t tagMask) {
        m_graph = &graph;
        m_width = static_cast<size_t>(graph.Width());
        graph.PassableBits(tagMask, m_bits);
    }

    Cell CellOf(Vector3 p) const {
        Cell c;
        if (!m_graph->CellOf(p, c.x, c.z) || !Passable(c.x, c.z)) c.x = -1;
        return c;
    }

    bool Clear(Vector3 a, Cell ca, Vector3 b, Cell cb) const {
        if (!ca.Open() || !cb.Open()) return false;
        if (std::abs(cb.x - ca.x) + std::abs(cb.z - ca.z) <= 1) return true;
        return FarClear(a, ca, b, cb);
    }

private:
    bool Passable(int x, int z) const {
        const size_t n = static_cast<size_t>(z) * m_width + static_cast<size_t>(x);
        return ((m_bits[n / 64] >> (n % 64)) & 1u) != 0;
    }

    // Ends more than a side apart, both open.
    [[gnu::noinline]] bool FarClear(Vector3 a, Cell ca, Vector3 b, Cell cb) const {
        // The line never leaves the block of squares spanned by its ends; when all of them are
        // passable the walk could only agree.
        if (BlockPassable(std::min(ca.x, cb.x), std::min(ca.z, cb.z), std::max(ca.x, cb.x), std::max(ca.z, cb.z)))
            return true;
        return m_graph->TraceSegment(a, b, ca.x, ca.z, cb.x, cb.z, [this](int x, int z) { return Passable(x, z); });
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
    std::vector<uint64_t> m_bits;
};

// Buffers kept between paths so that smoothing allocates nothing once warm.
struct PathSmoother::Work {
    Sight sight;
    std::vector<Sight::Cell> cells;
    // Move counter value when each point last changed and when each was last tried.
    std::vector<uint64_t> changedAt, triedAt;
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

    thread_local Work work;
    Sight& sight = work.sight;
    sight.Reset(graph, tagMask);
    const size_t count = points.size();
    work.cells.resize(count);
    for (size_t i = 0; i < count; ++i) work.cells[i] = sight.CellOf(points[i]);
    work.changedAt.assign(count, 1);
    work.triedAt.assign(count, 0);
    uint64_t moves = 1;
    auto& cells = work.cells;
    auto& changedAt = work.changedAt;
    auto& triedAt = work.triedAt;

    // In place, so each accepted point is checked against its neighbours' current places; the
    // line-of-sight invariant then holds for every segment after every move. A try depends only
    // on the point and its two neighbours, so one whose three are unchanged since its last try
    // would come out the same and is skipped: straight runs settle at once and only the bends
    // keep working.
    for (int it = 0; it < iterations; ++it) {
        // The previous point rides along in registers: reading back the one just stored would
        // wait on the store.
        Vector3 prev = points[0];
        Sight::Cell prevCell = cells[0];
        for (size_t i = 1; i + 1 < count; ++i) {
            const Vector3 here = points[i];
            const uint64_t tried = triedAt[i];
            if (changedAt[i - 1] <= tried && changedAt[i] <= tried && changedAt[i + 1] <= tried) {
                prev = here;
                prevCell = cells[i];
                continue;
            }
            triedAt[i] = moves;
            const Vector3 next = points[i + 1];
            const Vector3 mid = (prev + next) * 0.5f;
            const Vector3 moved = Vector3::LerpUnclamped(here, mid, strength);
            const Sight::Cell cell = sight.CellOf(moved);
            if (sight.Clear(prev, prevCell, moved, cell) && sight.Clear(moved, cell, next, cells[i + 1])) {
                if (!SameBits(moved, here)) changedAt[i] = ++moves;
                points[i] = moved;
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

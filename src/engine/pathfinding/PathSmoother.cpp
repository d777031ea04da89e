#include "engine/pathfinding/PathSmoother.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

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

// The line-of-sight answers of GridGraph::IsSegmentClear for one tag mask, with passability read
// from a bitmap and each point's square kept as one int. The grid's placement is copied in, so
// that finding a point's square reads nothing through the graph: stores into the point lists
// could alias it and force reloads at every try.
class PathSmoother::Sight {
public:
    // A square (x, z) as the key x * kRowKeys + z; kClosed for a point outside the grid or on a
    // square the mask refuses, far below every real key so that no difference with it is small.
    static constexpr int kRowKeys = 8192;
    static constexpr int kClosed = -(1 << 30);
    static_assert(GridGraph::kMaxSide < kRowKeys && int64_t{GridGraph::kMaxSide} * kRowKeys < (int64_t{1} << 30));

    // Two open squares that are the same or side by side: a line between them stays on the two.
    // (Two closed ones also pass; callers know one of them is open.)
    static bool Touch(int a, int b) {
        const int d = std::abs(b - a);
        // Without a branch: which of the two holds follows the path's turns, a guess would fail.
        return (d <= 1) | (d == kRowKeys);
    }

    // Passability is read from the graph's map for the mask, which the smoothing leaves alone.
    void Reset(const GridGraph& graph, uint32_t tagMask) {
        m_graph = &graph;
        m_width = static_cast<size_t>(graph.Width());
        m_columns = graph.Width();
        m_rows = graph.Depth();
        m_originX = graph.m_settings.origin.x;
        m_originZ = graph.m_settings.origin.z;
        m_exact = graph.m_reciprocalExact;
        m_reciprocal = graph.m_reciprocal;
        m_nodeSize = graph.m_settings.nodeSize;
        m_bits = graph.PassableMap(tagMask);
    }
    // A node size whose reciprocal is exact: squares are found by multiplying.
    bool Exact() const { return m_exact; }

    // GridGraph::CellOf, worked the same way to the last bit, and the square's passability.
    template <bool Exact>
    int Key(float px, float pz) const {
        const double dx = static_cast<double>(px) - m_originX, dz = static_cast<double>(pz) - m_originZ;
        const double fx = Exact ? dx * m_reciprocal : dx / m_nodeSize;
        const double fz = Exact ? dz * m_reciprocal : dz / m_nodeSize;
        if (!(fx >= 0 && fz >= 0 && fx < m_columns && fz < m_rows)) return kClosed;
        const int x = static_cast<int>(fx), z = static_cast<int>(fz);
        return Passable(x, z) ? x * kRowKeys + z : kClosed;
    }

    // The whole test, for lines whose ends do not touch or may be closed.
    [[gnu::noinline]] bool Clear(Vector3 a, int ka, Vector3 b, int kb) const {
        if (ka < 0 || kb < 0) return false;
        if (Touch(ka, kb)) return true;
        const int ax = ka / kRowKeys, az = ka % kRowKeys, bx = kb / kRowKeys, bz = kb % kRowKeys;
        // The line never leaves the block of squares spanned by its ends; when all of them are
        // passable the walk could only agree. Diagonal neighbours, the usual case, have two
        // squares besides their own in that block.
        if (std::abs(bx - ax) == 1 && std::abs(bz - az) == 1) {
            if (Passable(ax, bz) && Passable(bx, az)) return true;
        } else if (BlockPassable(std::min(ax, bx), std::min(az, bz), std::max(ax, bx), std::max(az, bz))) {
            return true;
        }
        return m_graph->TraceSegment(a, b, ax, az, bx, bz, [this](int x, int z) { return Passable(x, z); });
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
    // The points' squares (Sight keys).
    std::vector<int> keys;
    // Set when the point or one of its neighbours changed since the point's last try.
    std::vector<uint8_t> dirty;
};

void PathSmoother::Apply(Path& path, const GridGraph& graph) const {
    if (path.Error()) return;
    Smooth(path.m_points, graph, path.TagMask(), m_settings);
    path.PointsChanged();
}

namespace {

// The relaxation passes, in place, so each accepted point is checked against its neighbours'
// current places; the line-of-sight invariant then holds for every segment after every move. A
// try depends only on the point and its two neighbours, so one whose three are unchanged since
// its last try would come out the same and is skipped: straight runs settle at once and only
// the bends keep working. The coordinates are worked one by one with the very operations of
// Vector3's midpoint and LerpUnclamped, so the points come out the same to the last bit.
template <bool Exact, class Sight>
void Relax(Vector3* at, int* keys, uint8_t* dirty, size_t count, int iterations, float strength, const Sight& sight) {
    for (int it = 0; it < iterations; ++it) {
        // The previous point rides along in registers: reading back the one just stored would
        // wait on the store.
        float px = at[0].x, py = at[0].y, pz = at[0].z;
        int pk = keys[0];
        for (size_t i = 1; i + 1 < count; ++i) {
            const float hx = at[i].x, hy = at[i].y, hz = at[i].z;
            if (dirty[i] == 0) {
                px = hx, py = hy, pz = hz;
                pk = keys[i];
                continue;
            }
            dirty[i] = 0;
            const float nx = at[i + 1].x, ny = at[i + 1].y, nz = at[i + 1].z;
            const int nk = keys[i + 1];
            const float mx = (px + nx) * 0.5f, my = (py + ny) * 0.5f, mz = (pz + nz) * 0.5f;
            const float ox = hx + (mx - hx) * strength, oy = hy + (my - hy) * strength, oz = hz + (mz - hz) * strength;
            const int ok = sight.template Key<Exact>(ox, oz);
            // The usual case first, tested as one: the new square open and touching both
            // neighbours' squares.
            const bool kept = ((ok >= 0) & Sight::Touch(pk, ok) & Sight::Touch(ok, nk)) ||
                              (ok >= 0 && (Sight::Touch(pk, ok) || sight.Clear({px, py, pz}, pk, {ox, oy, oz}, ok)) &&
                               (Sight::Touch(ok, nk) || sight.Clear({ox, oy, oz}, ok, {nx, ny, nz}, nk)));
            if (kept) {
                if ((std::bit_cast<uint32_t>(ox) != std::bit_cast<uint32_t>(hx)) |
                    (std::bit_cast<uint32_t>(oy) != std::bit_cast<uint32_t>(hy)) |
                    (std::bit_cast<uint32_t>(oz) != std::bit_cast<uint32_t>(hz)))
                    dirty[i - 1] = dirty[i] = dirty[i + 1] = 1;
                at[i] = {ox, oy, oz};
                keys[i] = ok;
                px = ox, py = oy, pz = oz;
                pk = ok;
            } else {
                px = hx, py = hy, pz = hz;
                pk = keys[i];
            }
        }
    }
}

} // namespace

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
    sight.Reset(graph, tagMask);
    const size_t count = points.size();
    work.keys.resize(count);
    work.dirty.assign(count, 1);
    Vector3* const at = points.data();
    int* const keys = work.keys.data();
    if (sight.Exact()) {
        for (size_t i = 0; i < count; ++i) keys[i] = sight.Key<true>(at[i].x, at[i].z);
        Relax<true>(at, keys, work.dirty.data(), count, iterations, strength, sight);
    } else {
        for (size_t i = 0; i < count; ++i) keys[i] = sight.Key<false>(at[i].x, at[i].z);
        Relax<false>(at, keys, work.dirty.data(), count, iterations, strength, sight);
    }
}

} // namespace engine

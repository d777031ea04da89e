#include "engine/pathfinding/PathSmoother.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

// h + ((p + n) * 0.5 - h) * share: the point moved toward its neighbours' midpoint.
Vector3 Relaxed(Vector3 p, Vector3 h, Vector3 n, float share) { return h + ((p + n) * 0.5f - h) * share; }

// The same bits in every coordinate (a move to a negative zero or a NaN is a move).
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
        const int64_t d = int64_t{b} - a;
        return d == 0 || d == 1 || d == -1 || d == kRowKeys || d == -kRowKeys;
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

    // The whole test, for lines whose ends do not touch or may be closed. Diagonal neighbours,
    // the usual case, are settled here from their keys; the rest go out of line, where the
    // points are first needed.
    bool Clear(Vector3 a, int ka, Vector3 b, int kb) const {
        if (ka < 0 || kb < 0) return false;
        if (Touch(ka, kb)) return true;
        const int ax = ka / kRowKeys, az = ka % kRowKeys, bx = kb / kRowKeys, bz = kb % kRowKeys;
        // The line never leaves the block of squares spanned by its ends; when all of them are
        // passable the walk could only agree. Diagonal neighbours have two squares besides their
        // own in that block.
        const bool diagonal = std::abs(bx - ax) == 1 && std::abs(bz - az) == 1;
        if (diagonal && Passable(ax, bz) && Passable(bx, az)) return true;
        return Walk(a, b, ax, az, bx, bz, diagonal);
    }

private:
    bool Walk(Vector3 a, Vector3 b, int ax, int az, int bx, int bz, bool diagonal) const {
        if (!diagonal && BlockPassable(std::min(ax, bx), std::min(az, bz), std::max(ax, bx), std::max(az, bz))) return true;
        return m_graph->TraceSegment(a, b, ax, az, bx, bz, [this](int x, int z) { return Passable(x, z); });
    }
    bool Passable(int x, int z) const { return Passable(static_cast<size_t>(z) * m_width + static_cast<size_t>(x)); }
    bool Passable(size_t n) const { return ((m_bits[n / 64] >> (n % 64)) & 1u) != 0; }

    bool BlockPassable(int x0, int z0, int x1, int z1) const {
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                if (!Passable(x, z)) return false;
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

// Due when the point or one of its neighbours changed since the point's last try.
namespace {
enum class Try : uint8_t { Skip, Due };
} // namespace

// Buffers kept between paths so that smoothing allocates nothing once warm.
struct PathSmoother::Work {
    // The points' squares (Sight keys).
    std::vector<int> keys;
    std::vector<Try> dirty;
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
// the bends keep working.
template <bool Exact, class Sight>
void Relax(std::vector<Vector3>& points, std::vector<int>& keys, std::vector<Try>& dirty, int iterations,
           float strength, const Sight& sight) {
    const size_t count = points.size();
    for (int it = 0; it < iterations; ++it)
        for (size_t i = 1; i + 1 < count; ++i) {
            if (dirty[i] == Try::Skip) continue;
            dirty[i] = Try::Skip;
            const Vector3 p = points[i - 1], h = points[i], n = points[i + 1];
            const Vector3 o = Relaxed(p, h, n, strength);
            // Left where it is (the middle of a straight run), the point keeps its square and
            // its lines: whether the move would be kept, nothing changes.
            if (SameBits(o, h)) continue;
            const int pk = keys[i - 1], nk = keys[i + 1];
            const int ok = sight.template Key<Exact>(o.x, o.z);
            const bool kept = ok >= 0 && (Sight::Touch(pk, ok) || sight.Clear(p, pk, o, ok)) &&
                              (Sight::Touch(ok, nk) || sight.Clear(o, ok, n, nk));
            if (!kept) continue;
            dirty[i - 1] = dirty[i] = dirty[i + 1] = Try::Due;
            points[i] = o;
            keys[i] = ok;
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

    // The engine runs on the main thread alone: one set of buffers serves every smoothing.
    static Work work;
    Sight sight;
    sight.Reset(graph, tagMask);
    work.keys.resize(points.size());
    work.dirty.assign(points.size(), Try::Due);
    if (sight.Exact()) {
        for (size_t i = 0; i < points.size(); ++i) work.keys[i] = sight.Key<true>(points[i].x, points[i].z);
        Relax<true>(points, work.keys, work.dirty, iterations, strength, sight);
    } else {
        for (size_t i = 0; i < points.size(); ++i) work.keys[i] = sight.Key<false>(points[i].x, points[i].z);
        Relax<false>(points, work.keys, work.dirty, iterations, strength, sight);
    }
}

} // namespace engine

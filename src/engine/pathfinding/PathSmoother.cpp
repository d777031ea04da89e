#include "engine/pathfinding/PathSmoother.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// The relaxation keeps its points in registers and its square tests branch-free because the
// benchmark shows it pays (astar, BM_Smoothing): re-reading the lists and branching on each test
// made the smoothing about 45 % slower.
namespace engine {
namespace {

// A point's three coordinates, carried in registers through the relaxation loop (the
// arithmetic is Vector3's own, so the results are the same to the last bit).
class Lanes {
public:
    Lanes(float x, float y, float z) : m_x(x), m_y(y), m_z(z) {}
    static Lanes Load(const Vector3& p) { return {p.x, p.y, p.z}; }
    void Store(Vector3& p) const { p = {m_x, m_y, m_z}; }
    Vector3 ToVector3() const { return {m_x, m_y, m_z}; }
    static Lanes Relaxed(Lanes p, Lanes h, Lanes n, float share) {
        const float mx = (p.m_x + n.m_x) * 0.5f, my = (p.m_y + n.m_y) * 0.5f, mz = (p.m_z + n.m_z) * 0.5f;
        return {h.m_x + (mx - h.m_x) * share, h.m_y + (my - h.m_y) * share, h.m_z + (mz - h.m_z) * share};
    }
    bool Same(Lanes o) const {
        return std::bit_cast<uint32_t>(m_x) == std::bit_cast<uint32_t>(o.m_x) &&
               std::bit_cast<uint32_t>(m_y) == std::bit_cast<uint32_t>(o.m_y) &&
               std::bit_cast<uint32_t>(m_z) == std::bit_cast<uint32_t>(o.m_z);
    }
    float X() const { return m_x; }
    float Z() const { return m_z; }

private:
    float m_x, m_y, m_z;
};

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
        // Without a branch: which of the two holds follows the path's turns, a guess would fail.
        // The square of the difference is 0, 1 or kRowKeys^2 exactly then (kRowKeys^2 + 1 is no
        // square), so one test of it with that bit cleared answers.
        const int64_t d = int64_t{b} - a;
        static_assert(kRowKeys * kRowKeys == 1 << 26);
        return static_cast<uint64_t>(d * d & ~(int64_t{1} << 26)) <= 1;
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
    template <bool Exact> int Key(float px, float pz) const {
        const double dx = static_cast<double>(px) - m_originX, dz = static_cast<double>(pz) - m_originZ;
        const double fx = Exact ? dx * m_reciprocal : dx / m_nodeSize;
        const double fz = Exact ? dz * m_reciprocal : dz / m_nodeSize;
        if (!(fx >= 0 && fz >= 0 && fx < m_columns && fz < m_rows)) return kClosed;
        const int x = static_cast<int>(fx), z = static_cast<int>(fz);
        return Passable(x, z) ? x * kRowKeys + z : kClosed;
    }

    // Key for a point in lanes.
    template <bool Exact> int KeyOf(Lanes p) const { return Key<Exact>(p.X(), p.Z()); }

    // The whole test, for lines whose ends do not touch or may be closed. Diagonal neighbours,
    // the usual case, are settled here from their keys; the rest go out of line, where the
    // points are first needed.
    bool Clear(Lanes a, int ka, Lanes b, int kb) const {
        if (ka < 0 || kb < 0) return false;
        if (Touch(ka, kb)) return true;
        const int ax = ka / kRowKeys, az = ka % kRowKeys, bx = kb / kRowKeys, bz = kb % kRowKeys;
        // The line never leaves the block of squares spanned by its ends; when all of them are
        // passable the walk could only agree. Diagonal neighbours have two squares besides their
        // own in that block.
        const bool diagonal = std::abs(bx - ax) == 1 && std::abs(bz - az) == 1;
        if (diagonal && Passable(ax, bz) && Passable(bx, az)) return true;
        return Walk(a.ToVector3(), b.ToVector3(), ax, az, bx, bz, diagonal);
    }

private:
    [[gnu::noinline]] bool Walk(Vector3 a, Vector3 b, int ax, int az, int bx, int bz, bool diagonal) const {
        if (!diagonal && BlockPassable(std::min(ax, bx), std::min(az, bz), std::max(ax, bx), std::max(az, bz)))
            return true;
        return m_graph->TraceSegment(a, b, ax, az, bx, bz, [this](int x, int z) { return Passable(x, z); });
    }
    bool Passable(int x, int z) const { return Passable(static_cast<size_t>(z) * m_width + static_cast<size_t>(x)); }
    bool Passable(size_t n) const { return ((m_bits[n / 64] >> (n % 64)) & 1u) != 0; }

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

// Due when the point or one of its neighbours changed since the point's last try. Not a byte of
// character type, whose stores could alias anything and would make every try read the sight
// and the lists' places anew.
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
// the bends keep working. The coordinates are worked in lanes with the very operations of
// Vector3's midpoint and LerpUnclamped, so the points come out the same to the last bit.
template <bool Exact, class Sight>
void Relax(Vector3* at, int* keys, Try* dirty, size_t count, int iterations, float strength, const Sight& sight) {
    for (int it = 0; it < iterations; ++it) {
        // The previous point and the point itself ride along in registers: reading back the
        // one just stored would wait on the store, and a point's next is read once.
        Lanes p = Lanes::Load(at[0]), h = Lanes::Load(at[1]);
        int pk = keys[0];
        for (size_t i = 1; i + 1 < count; ++i) {
            const Lanes n = Lanes::Load(at[i + 1]);
            if (dirty[i] == Try::Skip) {
                p = h;
                pk = keys[i];
                h = n;
                continue;
            }
            dirty[i] = Try::Skip;
            const Lanes o = Lanes::Relaxed(p, h, n, strength);
            // Left where it is (the middle of a straight run), the point keeps its square and
            // its lines: whether the move would be kept, nothing changes.
            if (o.Same(h)) {
                p = h;
                pk = keys[i];
                h = n;
                continue;
            }
            const int nk = keys[i + 1];
            const int ok = sight.template KeyOf<Exact>(o);
            // The usual case first, tested as one: the new square open and touching both
            // neighbours' squares.
            const bool kept = ((ok >= 0) & Sight::Touch(pk, ok) & Sight::Touch(ok, nk)) ||
                              (ok >= 0 && (Sight::Touch(pk, ok) || sight.Clear(p, pk, o, ok)) &&
                               (Sight::Touch(ok, nk) || sight.Clear(o, ok, n, nk)));
            if (kept) {
                dirty[i - 1] = dirty[i] = dirty[i + 1] = Try::Due;
                o.Store(at[i]);
                keys[i] = ok;
                p = o;
                pk = ok;
            } else {
                p = h;
                pk = keys[i];
            }
            h = n;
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
    if (graph.NodeCount() == 0) return; // no square to stand on: no move would be kept

    // The engine runs on the main thread alone: one set of buffers serves every smoothing.
    static Work work;
    // On the stack: read through the buffers' storage, every field would be fetched again after
    // each store into the lists.
    Sight sight;
    sight.Reset(graph, tagMask);
    const size_t count = points.size();
    work.keys.resize(count);
    work.dirty.assign(count, Try::Due);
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

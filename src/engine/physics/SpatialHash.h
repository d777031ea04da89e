#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

// A uniform grid on the ground plane (x, z) that files ids by the cells their bounds cover, so
// that a query looks at the ids near it only. Each cell keeps, with every id, its bounds and
// its cell range: queries test the bounds without leaving the cell, and report an id that
// spans several cells once, from the first of its cells they reach. Cells live in an
// open-addressing table, created on first use. Ids whose bounds cover very many cells (ground
// planes, long walls) or are not finite are kept in one list that every query looks at.
class SpatialHash {
public:
    struct CellRange {
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool large = false;
        bool operator==(const CellRange&) const = default;
    };
    struct Entry {
        Bounds bounds;
        uint32_t id;
        CellRange cells;
        uint32_t tag;  // the caller's own bits, for quick tests without leaving the cell
    };

    explicit SpatialHash(float cellSize = 4.0f);

    float cellSize() const { return m_cellSize; }
    // Only while empty.
    bool SetCellSize(float size);

    CellRange RangeOf(const Bounds& b) const {
        CellRange r;
        if (!std::isfinite(b.min.x) || !std::isfinite(b.min.z) || !std::isfinite(b.max.x) || !std::isfinite(b.max.z)) {
            r.large = true;
            return r;
        }
        r.x0 = CellOf(b.min.x);
        r.z0 = CellOf(b.min.z);
        r.x1 = CellOf(b.max.x);
        r.z1 = CellOf(b.max.z);
        const int64_t cells = (static_cast<int64_t>(r.x1) - r.x0 + 1) * (static_cast<int64_t>(r.z1) - r.z0 + 1);
        if (cells > kLargeCells) r = CellRange{0, 0, -1, -1, true};
        return r;
    }
    // Files an id under its bounds and tells the cells it went into.
    CellRange Insert(uint32_t id, const Bounds& b, uint32_t tag = 0);
    void Remove(uint32_t id, const CellRange& range);
    // Refiles an id whose bounds (or tag) changed.
    void Update(uint32_t id, CellRange& range, const Bounds& b, uint32_t tag = 0);
    bool empty() const { return m_count == 0; }

    // Every entry whose cells meet the rectangle [minX, maxX] x [minZ, maxZ], each once, the
    // large ones last. f(entry) returns false to stop.
    template <class F>
    void ForEachInRect(float minX, float minZ, float maxX, float maxZ, F&& f) const;
    // The entries of the cells a ray's ground-plane track crosses, each once, in the order of
    // the cells along it and given with the distance at which the ray enters the first of its
    // cells; the large entries come first, at distance 0. f(entry, enterDistance) returns false
    // to stop.
    template <class F>
    void ForEachAlongRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const;
    // The entries of the one cell holding the ground-plane point, then the large ones: all a
    // vertical ray can meet. f(entry) returns false to stop.
    template <class F>
    void ForEachAtPoint(float x, float z, F&& f) const {
        if (const auto* entries = Find(CellOf(x), CellOf(z)))
            for (const Entry& e : *entries)
                if (!f(e)) return;
        for (const Entry& e : m_large)
            if (!f(e)) return;
    }

private:
    struct Slot {
        int64_t key;
        uint32_t cell;  // index into m_cells, or kEmpty
    };
    static constexpr uint32_t kEmpty = 0xffffffffu;
    // Ids covering more cells than this go to the large list.
    static constexpr int64_t kLargeCells = 256;

    static int64_t Key(int32_t x, int32_t z) {
        return (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(z);
    }
    static bool InRange(const CellRange& r, int32_t x, int32_t z) {
        return x >= r.x0 && x <= r.x1 && z >= r.z0 && z <= r.z1;
    }
    int32_t CellOf(float v) const {
        // Far-off and infinite coordinates land in the outermost cells (NaN in the lowest).
        constexpr float kLimit = 1.0e9f;
        float c = v * m_inverseCell;
        if (!(c > -kLimit)) return -static_cast<int32_t>(kLimit);
        if (c > kLimit) return static_cast<int32_t>(kLimit);
        int32_t i = static_cast<int32_t>(c);
        return i - (c < static_cast<float>(i));  // floor
    }
    // The table slot a key's probe starts at: the top bits of a multiplicative hash, which
    // depend on both coordinates.
    size_t Slot0(int64_t key) const {
        return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    // kEmpty when the cell was never used.
    uint32_t CellIndex(int32_t x, int32_t z) const {
        const uint32_t dx = static_cast<uint32_t>(x) - static_cast<uint32_t>(m_denseX0);
        const uint32_t dz = static_cast<uint32_t>(z) - static_cast<uint32_t>(m_denseZ0);
        if (dx < m_denseWidth && dz < m_denseDepth) return m_dense[static_cast<size_t>(dx) * m_denseDepth + dz];
        return HashedCellIndex(x, z);
    }
    uint32_t HashedCellIndex(int32_t x, int32_t z) const {
        const int64_t key = Key(x, z);
        const size_t mask = m_table.size() - 1;
        for (size_t i = Slot0(key);; i = (i + 1) & mask) {
            const Slot& s = m_table[i];
            if (s.cell == kEmpty || s.key == key) return s.cell;
        }
    }
    const std::vector<Entry>* Find(int32_t x, int32_t z) const {
        uint32_t cell = CellIndex(x, z);
        return cell == kEmpty ? nullptr : &m_cells[cell];
    }
    std::vector<Entry>& Obtain(int32_t x, int32_t z);
    CellRange InsertInto(uint32_t id, const Bounds& b, uint32_t tag, const CellRange& range);
    void Grow();
    // Widens the dense window over the cells ever used, while it stays small enough.
    void CoverUsedArea();

    float m_cellSize;
    float m_inverseCell;
    std::vector<Slot> m_table;  // a power of two long, at most half full
    int m_shift = 58;           // 64 - log2 of its length
    std::vector<std::vector<Entry>> m_cells;
    std::vector<Entry> m_large;
    size_t m_count = 0;
    // A dense window of cell indices over (a margin around) the cells ever used, so that most
    // lookups skip the table's probe; cells outside it are found through the table.
    std::vector<uint32_t> m_dense;
    int32_t m_denseX0 = 0, m_denseZ0 = 0;
    uint32_t m_denseWidth = 0, m_denseDepth = 0;
    // The cells ever used, so that queries without bounds stop at the populated area.
    int32_t m_usedX0 = 0, m_usedZ0 = 0, m_usedX1 = -1, m_usedZ1 = -1;
};

template <class F>
void SpatialHash::ForEachInRect(float minX, float minZ, float maxX, float maxZ, F&& f) const {
    if (m_usedX0 <= m_usedX1 && minX <= maxX && minZ <= maxZ) {
        const int32_t x0 = std::max(CellOf(minX), m_usedX0), x1 = std::min(CellOf(maxX), m_usedX1);
        const int32_t z0 = std::max(CellOf(minZ), m_usedZ0), z1 = std::min(CellOf(maxZ), m_usedZ1);
        // Only from the first of its cells within the rectangle.
        auto visit = [&](const std::vector<Entry>& entries, int32_t x, int32_t z) {
            for (const Entry& e : entries)
                if ((x == x0 || x == e.cells.x0) && (z == z0 || z == e.cells.z0) && !f(e)) return false;
            return true;
        };
        const uint32_t dx0 = static_cast<uint32_t>(x0) - static_cast<uint32_t>(m_denseX0);
        const uint32_t dz0 = static_cast<uint32_t>(z0) - static_cast<uint32_t>(m_denseZ0);
        const uint32_t dx1 = static_cast<uint32_t>(x1) - static_cast<uint32_t>(m_denseX0);
        const uint32_t dz1 = static_cast<uint32_t>(z1) - static_cast<uint32_t>(m_denseZ0);
        if (x0 <= x1 && z0 <= z1 && dx0 < m_denseWidth && dx1 < m_denseWidth && dz0 < m_denseDepth &&
            dz1 < m_denseDepth) {
            // All within the dense window: straight down its rows.
            const uint32_t* row = m_dense.data() + static_cast<size_t>(dx0) * m_denseDepth;
            for (int32_t x = x0; x <= x1; ++x, row += m_denseDepth)
                for (uint32_t dz = dz0; dz <= dz1; ++dz)
                    if (const uint32_t cell = row[dz]; cell != kEmpty)
                        if (!visit(m_cells[cell], x, static_cast<int32_t>(dz + static_cast<uint32_t>(m_denseZ0))))
                            return;
        } else {
            for (int32_t x = x0; x <= x1; ++x)
                for (int32_t z = z0; z <= z1; ++z)
                    if (const auto* entries = Find(x, z))
                        if (!visit(*entries, x, z)) return;
        }
    }
    for (const Entry& e : m_large)
        if (!f(e)) return;
}

template <class F>
void SpatialHash::ForEachAlongRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const {
    for (const Entry& e : m_large)
        if (!f(e, 0.0f)) return;
    if (m_usedX0 > m_usedX1) return;
    const double o[2] = {origin.x, origin.z}, d[2] = {direction.x, direction.z};
    const bool flat[2] = {std::fabs(d[0]) < 1e-12, std::fabs(d[1]) < 1e-12};
    double t0 = 0, t1 = maxDistance;
    if (!(t1 <= 64.0 * m_cellSize)) {
        // Long or endless: clip the track to the populated cells.
        const double lo[2] = {static_cast<double>(m_usedX0) * m_cellSize, static_cast<double>(m_usedZ0) * m_cellSize};
        const double hi[2] = {static_cast<double>(m_usedX1 + 1) * m_cellSize,
                              static_cast<double>(m_usedZ1 + 1) * m_cellSize};
        for (int i = 0; i < 2; ++i) {
            if (flat[i]) {
                if (o[i] < lo[i] || o[i] > hi[i]) return;
                continue;
            }
            double a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1) return;
        }
    }
    int32_t cx = CellOf(static_cast<float>(o[0] + d[0] * t0));
    int32_t cz = CellOf(static_cast<float>(o[1] + d[1] * t0));
    auto visit = [&](int32_t x, int32_t z, int32_t px, int32_t pz, bool first, float enter) {
        if (const auto* entries = Find(x, z))
            for (const Entry& e : *entries)
                // Only from the first of its cells along the track.
                if ((first || !InRange(e.cells, px, pz)) && !f(e, enter)) return false;
        return true;
    };
    if (flat[0] && flat[1]) {
        visit(cx, cz, 0, 0, true, static_cast<float>(t0));
        return;
    }
    // Grid traversal on the ground plane, from t0 to t1.
    const int stepX = d[0] > 0 ? 1 : -1, stepZ = d[1] > 0 ? 1 : -1;
    const double inf = INFINITY;
    double nextX = flat[0] ? inf : ((static_cast<double>(cx) + (stepX > 0)) * m_cellSize - o[0]) / d[0];
    double nextZ = flat[1] ? inf : ((static_cast<double>(cz) + (stepZ > 0)) * m_cellSize - o[1]) / d[1];
    const double dtX = flat[0] ? inf : m_cellSize / std::fabs(d[0]);
    const double dtZ = flat[1] ? inf : m_cellSize / std::fabs(d[1]);
    double enter = t0;
    int32_t px = cx, pz = cz;
    bool first = true;
    for (;;) {
        if (!visit(cx, cz, px, pz, first, static_cast<float>(enter))) return;
        first = false;
        px = cx;
        pz = cz;
        if (nextX < nextZ) {
            enter = nextX;
            nextX += dtX;
            cx += stepX;
        } else {
            enter = nextZ;
            nextZ += dtZ;
            cz += stepZ;
        }
        if (enter > t1) return;
        // Leaving the populated area for good.
        if ((cx > m_usedX1 && stepX > 0) || (cx < m_usedX0 && stepX < 0) || (cz > m_usedZ1 && stepZ > 0) ||
            (cz < m_usedZ0 && stepZ < 0))
            return;
    }
}

} // namespace engine

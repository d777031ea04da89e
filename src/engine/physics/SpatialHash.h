#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

// A uniform grid on the ground plane (x, z) that files ids by the cells their bounds cover, so
// that a query looks at the ids near it only. Cells live in an open-addressing table, created on
// first use. Ids whose bounds cover very many cells (ground planes, long walls) or are not
// finite are kept in one list that every query looks at. An id filed in several cells is
// reported once per cell; callers drop the repeats.
class SpatialHash {
public:
    struct CellRange {
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool large = false;
        bool operator==(const CellRange&) const = default;
    };

    explicit SpatialHash(float cellSize = 4.0f);

    float cellSize() const { return m_cellSize; }
    // Only while empty.
    bool SetCellSize(float size);

    CellRange RangeOf(const Bounds& b) const;
    void Insert(uint32_t id, const CellRange& range);
    void Remove(uint32_t id, const CellRange& range);
    // Refiles an id whose bounds changed; cheap when the cells stay the same.
    void Update(uint32_t id, CellRange& range, const Bounds& b);
    bool empty() const { return m_count == 0; }

    const std::vector<uint32_t>& Large() const { return m_large; }

    // Every id in the cells that the rectangle [minX, maxX] x [minZ, maxZ] touches, then every
    // large id. f(id) returns false to stop.
    template <class F>
    void ForEachInRect(float minX, float minZ, float maxX, float maxZ, F&& f) const;
    // The cells a ray's ground-plane track crosses, in order along it, each given with the
    // distance at which the ray enters it: f(cellIds, enterDistance) returns false to stop. The
    // large ids are not included.
    template <class F>
    void ForEachCellAlongRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const;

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
        const int64_t key = Key(x, z);
        const size_t mask = m_table.size() - 1;
        for (size_t i = Slot0(key);; i = (i + 1) & mask) {
            const Slot& s = m_table[i];
            if (s.cell == kEmpty || s.key == key) return s.cell;
        }
    }
    const std::vector<uint32_t>* Find(int32_t x, int32_t z) const {
        uint32_t cell = CellIndex(x, z);
        return cell == kEmpty ? nullptr : &m_cells[cell];
    }
    std::vector<uint32_t>& Obtain(int32_t x, int32_t z);
    void Grow();

    float m_cellSize;
    float m_inverseCell;
    std::vector<Slot> m_table;  // a power of two long, at most half full
    int m_shift = 58;           // 64 - log2 of its length
    std::vector<std::vector<uint32_t>> m_cells;
    std::vector<uint32_t> m_large;
    size_t m_count = 0;
    // The cells ever used, so that queries without bounds stop at the populated area.
    int32_t m_usedX0 = 0, m_usedZ0 = 0, m_usedX1 = -1, m_usedZ1 = -1;
};

template <class F>
void SpatialHash::ForEachInRect(float minX, float minZ, float maxX, float maxZ, F&& f) const {
    if (m_usedX0 <= m_usedX1 && minX <= maxX && minZ <= maxZ) {
        int32_t x0 = std::max(CellOf(minX), m_usedX0), x1 = std::min(CellOf(maxX), m_usedX1);
        int32_t z0 = std::max(CellOf(minZ), m_usedZ0), z1 = std::min(CellOf(maxZ), m_usedZ1);
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t z = z0; z <= z1; ++z)
                if (const auto* ids = Find(x, z))
                    for (uint32_t id : *ids)
                        if (!f(id)) return;
    }
    for (uint32_t id : m_large)
        if (!f(id)) return;
}

template <class F>
void SpatialHash::ForEachCellAlongRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const {
    if (m_usedX0 > m_usedX1) return;
    // Clip the track to the populated cells.
    const double ux0 = static_cast<double>(m_usedX0) * m_cellSize, ux1 = static_cast<double>(m_usedX1 + 1) * m_cellSize;
    const double uz0 = static_cast<double>(m_usedZ0) * m_cellSize, uz1 = static_cast<double>(m_usedZ1 + 1) * m_cellSize;
    double t0 = 0, t1 = maxDistance;
    const double o[2] = {origin.x, origin.z}, d[2] = {direction.x, direction.z};
    const double lo[2] = {ux0, uz0}, hi[2] = {ux1, uz1};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-12) {
            if (o[i] < lo[i] || o[i] > hi[i]) return;
            continue;
        }
        double a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return;
    }
    // Walk the cells from t0 to t1 (grid traversal on the ground plane).
    const double sx = o[0] + d[0] * t0, sz = o[1] + d[1] * t0;
    int32_t cx = std::clamp(CellOf(static_cast<float>(sx)), m_usedX0, m_usedX1);
    int32_t cz = std::clamp(CellOf(static_cast<float>(sz)), m_usedZ0, m_usedZ1);
    const int stepX = d[0] > 0 ? 1 : -1, stepZ = d[1] > 0 ? 1 : -1;
    const double inf = INFINITY;
    auto boundary = [&](int32_t c, int step, int axis) {
        if (std::fabs(d[axis]) < 1e-12) return inf;
        double edge = static_cast<double>(step > 0 ? c + 1 : c) * m_cellSize;
        return (edge - o[axis]) / d[axis];
    };
    double nextX = boundary(cx, stepX, 0), nextZ = boundary(cz, stepZ, 1);
    const double dtX = std::fabs(d[0]) < 1e-12 ? inf : m_cellSize / std::fabs(d[0]);
    const double dtZ = std::fabs(d[1]) < 1e-12 ? inf : m_cellSize / std::fabs(d[1]);
    double enter = t0;
    for (;;) {
        if (const auto* ids = Find(cx, cz))
            if (!f(*ids, static_cast<float>(enter))) return;
        if (nextX < nextZ) {
            enter = nextX;
            nextX += dtX;
            cx += stepX;
        } else {
            enter = nextZ;
            nextZ += dtZ;
            cz += stepZ;
        }
        if (std::isinf(enter) || enter > t1 || cx < m_usedX0 || cx > m_usedX1 || cz < m_usedZ0 || cz > m_usedZ1) return;
    }
}

} // namespace engine

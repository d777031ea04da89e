#include "engine/physics/SpatialHash.h"

namespace engine {

SpatialHash::SpatialHash(float cellSize) : m_cellSize(cellSize), m_inverseCell(1.0f / cellSize) {
    m_table.assign(64, Slot{0, kEmpty});
}

bool SpatialHash::SetCellSize(float size) {
    if (!(size > 0) || !std::isfinite(size) || m_count > 0) return false;
    m_cellSize = size;
    m_inverseCell = 1.0f / size;
    m_table.assign(64, Slot{0, kEmpty});
    m_shift = 58;
    m_cells.clear();
    m_usedX0 = m_usedZ0 = 0;
    m_usedX1 = m_usedZ1 = -1;
    return true;
}

SpatialHash::CellRange SpatialHash::RangeOf(const Bounds& b) const {
    CellRange r;
    const bool finite = std::isfinite(b.min.x) && std::isfinite(b.min.z) && std::isfinite(b.max.x) &&
                        std::isfinite(b.max.z);
    if (!finite) {
        r.large = true;
        return r;
    }
    r.x0 = CellOf(b.min.x);
    r.z0 = CellOf(b.min.z);
    r.x1 = CellOf(b.max.x);
    r.z1 = CellOf(b.max.z);
    int64_t cells = (static_cast<int64_t>(r.x1) - r.x0 + 1) * (static_cast<int64_t>(r.z1) - r.z0 + 1);
    if (cells > kLargeCells) r = CellRange{0, 0, -1, -1, true};
    return r;
}

std::vector<SpatialHash::Entry>& SpatialHash::Obtain(int32_t x, int32_t z) {
    if ((m_cells.size() + 1) * 2 > m_table.size()) Grow();
    const int64_t key = Key(x, z);
    const size_t mask = m_table.size() - 1;
    for (size_t i = Slot0(key);; i = (i + 1) & mask) {
        Slot& s = m_table[i];
        if (s.cell == kEmpty) {
            s.key = key;
            s.cell = static_cast<uint32_t>(m_cells.size());
            m_cells.emplace_back();
            if (m_usedX0 > m_usedX1) {
                m_usedX0 = m_usedX1 = x;
                m_usedZ0 = m_usedZ1 = z;
            } else {
                m_usedX0 = std::min(m_usedX0, x);
                m_usedX1 = std::max(m_usedX1, x);
                m_usedZ0 = std::min(m_usedZ0, z);
                m_usedZ1 = std::max(m_usedZ1, z);
            }
            return m_cells.back();
        }
        if (s.key == key) return m_cells[s.cell];
    }
}

void SpatialHash::Grow() {
    std::vector<Slot> old = std::move(m_table);
    m_table.assign(old.size() * 2, Slot{0, kEmpty});
    --m_shift;
    const size_t mask = m_table.size() - 1;
    for (const Slot& s : old) {
        if (s.cell == kEmpty) continue;
        size_t i = Slot0(s.key);
        while (m_table[i].cell != kEmpty) i = (i + 1) & mask;
        m_table[i] = s;
    }
}

SpatialHash::CellRange SpatialHash::Insert(uint32_t id, const Bounds& b) {
    const CellRange range = RangeOf(b);
    const Entry entry{b, id, range};
    ++m_count;
    if (range.large) {
        m_large.push_back(entry);
        return range;
    }
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t z = range.z0; z <= range.z1; ++z) Obtain(x, z).push_back(entry);
    return range;
}

void SpatialHash::Remove(uint32_t id, const CellRange& range) {
    auto drop = [id](std::vector<Entry>& entries) {
        // Order is kept so that queries report in filing order, run after run.
        auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it != entries.end()) entries.erase(it);
    };
    if (m_count > 0) --m_count;
    if (range.large) {
        drop(m_large);
        return;
    }
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t z = range.z0; z <= range.z1; ++z)
            if (uint32_t cell = CellIndex(x, z); cell != kEmpty) drop(m_cells[cell]);
}

void SpatialHash::Update(uint32_t id, CellRange& range, const Bounds& b) {
    CellRange next = RangeOf(b);
    if (next != range) {
        Remove(id, range);
        range = Insert(id, b);
        return;
    }
    auto refresh = [&](std::vector<Entry>& entries) {
        for (Entry& e : entries)
            if (e.id == id) {
                e.bounds = b;
                return;
            }
    };
    if (range.large) {
        refresh(m_large);
        return;
    }
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t z = range.z0; z <= range.z1; ++z)
            if (uint32_t cell = CellIndex(x, z); cell != kEmpty) refresh(m_cells[cell]);
}

} // namespace engine

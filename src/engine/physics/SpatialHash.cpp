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
    m_dense.clear();
    m_denseX0 = m_denseZ0 = 0;
    m_denseWidth = m_denseDepth = 0;
    return true;
}

std::vector<SpatialHash::Entry>& SpatialHash::Obtain(int32_t x, int32_t z) {
    // Inside the dense window it is the whole answer; outside it, the probe below finds the cell
    // or the slot for a new one in one pass.
    const uint32_t wx = static_cast<uint32_t>(x) - static_cast<uint32_t>(m_denseX0);
    const uint32_t wz = static_cast<uint32_t>(z) - static_cast<uint32_t>(m_denseZ0);
    if (wx < m_denseWidth && wz < m_denseDepth)
        if (const uint32_t known = m_dense[static_cast<size_t>(wx) * m_denseDepth + wz]; known != kEmpty) return m_cells[known];
    const int64_t key = Key(x, z);
    const size_t mask = m_table.size() - 1;
    for (size_t i = Slot0(key);; i = (i + 1) & mask) {
        Slot& s = m_table[i];
        if (s.cell == kEmpty) {
            if ((m_cells.size() + 1) * 2 > m_table.size()) {
                Grow();
                return Obtain(x, z);
            }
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
            const uint32_t dx = static_cast<uint32_t>(x) - static_cast<uint32_t>(m_denseX0);
            const uint32_t dz = static_cast<uint32_t>(z) - static_cast<uint32_t>(m_denseZ0);
            if (dx < m_denseWidth && dz < m_denseDepth) m_dense[static_cast<size_t>(dx) * m_denseDepth + dz] = s.cell;
            else CoverUsedArea();
            return m_cells.back();
        }
        if (s.key == key) return m_cells[s.cell];
    }
}

void SpatialHash::CoverUsedArea() {
    // Room to spread before the next rebuild; beyond the limit the table alone serves. Cell
    // coordinates stay within +-1e9, so the window never leaves 32 bits.
    constexpr int64_t kMargin = 8, kMaxDenseCells = int64_t{1} << 16;
    const int64_t x0 = int64_t{m_usedX0} - kMargin, x1 = int64_t{m_usedX1} + kMargin;
    const int64_t z0 = int64_t{m_usedZ0} - kMargin, z1 = int64_t{m_usedZ1} + kMargin;
    const int64_t width = x1 - x0 + 1, depth = z1 - z0 + 1;
    if (width * depth > kMaxDenseCells) return;
    m_denseX0 = static_cast<int32_t>(x0);
    m_denseZ0 = static_cast<int32_t>(z0);
    m_denseWidth = static_cast<uint32_t>(width);
    m_denseDepth = static_cast<uint32_t>(depth);
    m_dense.assign(static_cast<size_t>(width * depth), kEmpty);
    for (const Slot& s : m_table) {
        if (s.cell == kEmpty) continue;
        const int32_t x = static_cast<int32_t>(s.key >> 32), z = static_cast<int32_t>(static_cast<uint32_t>(s.key));
        const uint32_t dx = static_cast<uint32_t>(x) - static_cast<uint32_t>(m_denseX0);
        const uint32_t dz = static_cast<uint32_t>(z) - static_cast<uint32_t>(m_denseZ0);
        if (dx < m_denseWidth && dz < m_denseDepth) m_dense[static_cast<size_t>(dx) * m_denseDepth + dz] = s.cell;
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

SpatialHash::CellRange SpatialHash::Insert(uint32_t id, const Bounds& b, uint32_t tag) {
    return InsertInto(id, b, tag, RangeOf(b));
}

SpatialHash::CellRange SpatialHash::InsertInto(uint32_t id, const Bounds& b, uint32_t tag, const CellRange& range) {
    const Entry entry{b, id, range, tag};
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

void SpatialHash::Update(uint32_t id, CellRange& range, const Bounds& b, uint32_t tag) {
    const CellRange next = RangeOf(b);
    if (next != range) {
        Remove(id, range);
        range = InsertInto(id, b, tag, next);
        return;
    }
    auto refresh = [&](std::vector<Entry>& entries) {
        for (Entry& e : entries)
            if (e.id == id) {
                e.bounds = b;
                e.tag = tag;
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

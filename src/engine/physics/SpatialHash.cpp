/*
 * Keeps the grid's storage and gathers query candidates from it. Insert picks a filing for an id
 * and writes its entry through Append, which hands out runs of m_entries in whole blocks; Remove
 * undoes that through TakeOut. Both bring the cell's copy in the dense window up to date through
 * Mirror, because GatherCells may read runs from there without touching m_cells. Gathering writes
 * indices into the shared m_found, so a second gather overwrites the first one's results. Obtain
 * may move m_cells, and Append may move m_entries, so references into either do not outlive those
 * calls.
 */
#include "engine/physics/SpatialHash.h"

#include <string>

#include "engine/Log.h"

namespace engine {

// The two forms differ on NaN alone: Less and Greater are false for it, so the lane stays in,
// while the negated tests are true for it, so the lane is left out.
template <bool kMeeting> uint32_t SpatialHash::ClearLanes(const Block& b, const LaneBox& q) {
    using lanes::Floats;
    auto below = [](Floats v, Floats low) { return kMeeting ? lanes::NotGreaterOrEqual(v, low) : lanes::Less(v, low); };
    auto above = [](Floats v, Floats high) {
        return kMeeting ? lanes::NotLessOrEqual(v, high) : lanes::Greater(v, high);
    };
    // A lane is clear as soon as one side separates it. Bounds that just touch the box are not
    // clear: maxX = 4 against minX = 4 stays in.
    return lanes::Bits(below(lanes::Load(b.maxX), q.minX) | above(lanes::Load(b.minX), q.maxX) |
                       below(lanes::Load(b.maxZ), q.minZ) | above(lanes::Load(b.minZ), q.maxZ) |
                       below(lanes::Load(b.maxY), q.minY) | above(lanes::Load(b.minY), q.maxY));
}

// Walks a run block by block, relying on run.start being a multiple of kBlockLanes. A run of 10
// entries at 16 reads the blocks at 16 and 24, then stops because 24 + 8 reaches 26.
template <bool kMeeting>
uint32_t SpatialHash::Gather(Run run, const LaneBox& q, uint32_t need, uint32_t* out, uint32_t n) const {
    const Block* b = m_blocks.data() + run.start / kBlockLanes;
    // The first block is tested whatever the count: an empty run's holds no entry.
    for (uint32_t first = run.start;; first += kBlockLanes, ++b) {
        // leftOut also masks the lanes past the run's count, so the count itself is not needed to
        // trim the last block.
        const uint32_t kept = lanes::kAllLanes & ~(ClearLanes<kMeeting>(*b, q) | b->leftOut[need]);
        n += lanes::StoreSetLaneIndices(kept, first, out + n);
        if (first + kBlockLanes >= run.start + run.count) return n;
    }
}

// The first block is set aside with all its lanes left out. Cells without room start at 0, so
// gathering them reads this block and finds nothing.
SpatialHash::SpatialHash(float cellSize) : m_cellSize(cellSize), m_inverseCell(1.0f / cellSize) {
    m_table.assign(64, Slot{0, kEmpty});
    m_entries.resize(kBlockLanes);
    m_blocks.resize(1);
    m_found.resize(m_entries.size() + kBlockLanes);
}

// Written as !(size > 0) so that NaN is refused too. The places need no reset: with nothing filed,
// each is already Filing::None, and m_reach is back at 0.
bool SpatialHash::SetCellSize(float size) {
    if (!(size > 0) || !std::isfinite(size) || m_count > 0) return false;
    m_cellSize = size;
    m_inverseCell = 1.0f / size;
    m_table.assign(64, Slot{0, kEmpty});
    // Goes with the 64 slots: the top 6 bits of the hash pick one.
    m_shift = 58;
    m_cells.clear();
    m_large = Cell{};
    m_largeTags = 0;
    m_entries.assign(kBlockLanes, Entry{});
    m_blocks.assign(1, Block{});
    m_found.assign(m_entries.size() + kBlockLanes, 0);
    m_cellSeen.clear();
    // A first cell above the last marks the used area as empty, which queries and Obtain test for.
    m_usedX0 = m_usedZ0 = 0;
    m_usedX1 = m_usedZ1 = -1;
    m_dense.clear();
    m_denseRuns.clear();
    m_denseX0 = m_denseZ0 = 0;
    m_denseWidth = m_denseDepth = 0;
    m_denseCoversUsed = false;
    return true;
}

void SpatialHash::ReachedCells(float minX, float minZ, float maxX, float maxZ, int32_t (&cells)[4]) const {
    cells[0] = CellOf(Lower(minX));
    cells[1] = CellOf(Lower(minZ));
    cells[2] = CellOf(Upper(maxX));
    cells[3] = CellOf(Upper(maxZ));
}

// Narrows t0..t1 one axis at a time to the stretch inside the area's slab, and fails once nothing
// is left.
bool SpatialHash::ClipToUsedArea(const GroundTrack& track, double& t0, double& t1) const {
    const double o[2] = {track.ox, track.oz}, d[2] = {track.dx, track.dz};
    const bool flat[2] = {track.flatX, track.flatZ};
    // One cell of margin is enough, since an id filed by its middle reaches at most about half a
    // cell from it. With cells of 8 and used columns 0 to 3, the slab runs from -8 to 40.
    const double lo[2] = {static_cast<double>(m_usedX0 - 1) * m_cellSize,
                          static_cast<double>(m_usedZ0 - 1) * m_cellSize};
    const double hi[2] = {static_cast<double>(m_usedX1 + 2) * m_cellSize,
                          static_cast<double>(m_usedZ1 + 2) * m_cellSize};
    for (int i = 0; i < 2; ++i) {
        if (flat[i]) {
            // Without movement along this axis the division below would be meaningless; the track
            // lies in the slab for its whole length or not at all.
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        double a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        // Moving toward lower coordinates meets the high side first.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

template <bool kMeeting>
inline uint32_t SpatialHash::GatherCells(const Bounds& box, const LaneBox& q, uint32_t n) const {
    const float minX = box.min.x, minZ = box.min.z, maxX = box.max.x, maxZ = box.max.z;
    // Stated as what must hold and then negated, so that a NaN side gives no cells, as an inverted
    // box does.
    if (!(m_usedX0 <= m_usedX1 && minX <= maxX && minZ <= maxZ)) return n;
    int32_t reached[4];
    ReachedCells(minX, minZ, maxX, maxZ, reached);
    // Clipping to the used area keeps an endless box from looping over billions of cells, and
    // keeps the window indices below in range.
    const int32_t x0 = std::max(reached[0], m_usedX0), x1 = std::min(reached[2], m_usedX1);
    const int32_t z0 = std::max(reached[1], m_usedZ0), z1 = std::min(reached[3], m_usedZ1);
    if (x0 > x1 || z0 > z1) return n;
    uint32_t* const found = m_found.data();
    const Cell* const cells = m_cells.data();
    // The range's first column or row stands in for a spread id's own.
    if (m_denseCoversUsed) {
        // The range lies within the used area, so within the window: straight down its rows.
        const uint32_t depth = m_denseDepth, last = static_cast<uint32_t>(z1 - z0);
        // The window is stored column by column: a cell 9 columns and 8 rows in, at a depth of 20,
        // is at 9 * 20 + 8 = 188.
        const Run* row = m_denseRuns.data() + static_cast<size_t>(static_cast<uint32_t>(x0 - m_denseX0)) * depth +
                         static_cast<uint32_t>(z0 - m_denseZ0);
        // The marks report a spread id once without any stamp. For a query over columns 4 to 9, an
        // id covering 2 to 5 is taken in column 4, where no mark is needed, and skipped in 5; one
        // covering 6 to 8 is taken in 6, its own first column.
        uint32_t need = 0;
        for (int32_t x = x0;; ++x, row += depth, need = kLacksColumn) {
            n = Gather<kMeeting>(row[0], q, need, found, n);
            for (uint32_t dz = 1; dz <= last; ++dz) n = Gather<kMeeting>(row[dz], q, need | kLacksRow, found, n);
            if (x == x1) return n;
        }
    }
    // Used when the window does not hold every used cell: each cell is looked up, and those never
    // used are skipped.
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t z = z0; z <= z1; ++z)
            if (const uint32_t cell = CellIndex(x, z); cell != kEmpty)
                n = Gather<kMeeting>(RunOf(cells[cell]), q, (x != x0 ? kLacksColumn : 0u) | (z != z0 ? kLacksRow : 0u),
                                     found, n);
    return n;
}

uint32_t SpatialHash::GatherCells(const Bounds& box, uint32_t n) const {
    return GatherCells<false>(box, SpreadOverLanes(box), n);
}

uint32_t SpatialHash::GatherBox(const Bounds& box) const {
    const LaneBox q = SpreadOverLanes(box);
    // GatherCells runs first, as an argument, and its count is where the large ids start in
    // m_found.
    return Gather(RunOf(m_large), q, 0, m_found.data(), GatherCells<false>(box, q, 0));
}

uint32_t SpatialHash::GatherMeeting(const Bounds& box, bool large) const {
    const LaneBox q = SpreadOverLanes(box);
    const uint32_t n = GatherCells<true>(box, q, 0);
    return large ? Gather<true>(RunOf(m_large), q, 0, m_found.data(), n) : n;
}

uint32_t SpatialHash::GatherLarge(const Bounds& box, uint32_t n) const {
    return Gather(RunOf(m_large), SpreadOverLanes(box), 0, m_found.data(), n);
}

// Needs no marks, so a spread id can turn up from several cells; the ray walk drops the repeats
// with FirstVisit.
uint32_t SpatialHash::GatherUnvisited(int32_t x0, int32_t z0, int32_t x1, int32_t z1, const Bounds& around,
                                      uint32_t stamp) const {
    const LaneBox q = SpreadOverLanes(around);
    uint32_t n = 0;
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t z = z0; z <= z1; ++z) {
            const uint32_t cell = CellIndex(x, z);
            if (cell == kEmpty || m_cellSeen[cell] == stamp) continue;
            m_cellSeen[cell] = stamp;
            n = Gather(RunOf(m_cells[cell]), q, 0, m_found.data(), n);
        }
    return n;
}

uint32_t SpatialHash::NextStamp() const {
    // On wrapping round to 0 all marks are wiped, since old ones could equal a coming stamp.
    // Stamps restart at 1 because 0 is what unvisited ids and cells hold.
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        std::fill(m_cellSeen.begin(), m_cellSeen.end(), 0u);
        m_stamp = 1;
    }
    return m_stamp;
}

uint32_t SpatialHash::Obtain(int32_t x, int32_t z) {
    // Inside the dense window it is the whole answer; outside it, the probe below finds the cell
    // or the slot for a new one in one pass.
    const uint32_t wx = static_cast<uint32_t>(x) - static_cast<uint32_t>(m_denseX0);
    const uint32_t wz = static_cast<uint32_t>(z) - static_cast<uint32_t>(m_denseZ0);
    // A coordinate before the window wraps to a huge unsigned value, so one comparison per axis
    // checks both ends: x = -9 with the window at -8 gives 4294967295.
    if (wx < m_denseWidth && wz < m_denseDepth)
        if (const uint32_t known = m_dense[static_cast<size_t>(wx) * m_denseDepth + wz]; known != kEmpty) return known;
    const int64_t key = Key(x, z);
    const size_t mask = m_table.size() - 1;
    for (size_t i = Slot0(key);; i = (i + 1) & mask) {
        Slot& s = m_table[i];
        if (s.cell == kEmpty) {
            // Keeping the table at most half full guarantees the probes an empty slot to stop at.
            // With 64 slots the 33rd cell triggers growth, as 33 * 2 is over 64.
            if ((m_cells.size() + 1) * 2 > m_table.size()) {
                Grow();
                // Growing replaces the table, so s no longer refers to a slot and the probe starts
                // over.
                return Obtain(x, z);
            }
            s.key = key;
            s.cell = static_cast<uint32_t>(m_cells.size());
            m_cells.emplace_back();
            m_cellSeen.push_back(0);
            // The first cell sets the range outright; merging it with the empty 0..-1 would pull
            // in cells near the origin.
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
            if (dx < m_denseWidth && dz < m_denseDepth) {
                const uint32_t at = dx * m_denseDepth + dz;
                // The window's run for this place is still empty, which matches the new cell;
                // Append fills it in through Mirror.
                m_dense[at] = s.cell;
                m_cells.back().dense = at;
            } else {
                CoverUsedArea();
            }
            return s.cell;
        }
        if (s.key == key) return s.cell;
    }
}

void SpatialHash::CoverUsedArea() {
    // Room to spread before the next rebuild; beyond the limit the table alone serves. Cell
    // coordinates stay within +-1e9, so the window never leaves 32 bits.
    constexpr int64_t kMargin = 8, kMaxDenseCells = int64_t{1} << 16;
    const int64_t x0 = int64_t{m_usedX0} - kMargin, x1 = int64_t{m_usedX1} + kMargin;
    const int64_t z0 = int64_t{m_usedZ0} - kMargin, z1 = int64_t{m_usedZ1} + kMargin;
    const int64_t width = x1 - x0 + 1, depth = z1 - z0 + 1;
    // An area of 240 by 240 cells gives 256 * 256 = 65536 and still fits. Past that the earlier
    // window stays in use for the cells inside it, but queries stop reading runs straight from it.
    if (width * depth > kMaxDenseCells) {
        m_denseCoversUsed = false;
        return;
    }
    m_denseCoversUsed = true;
    m_denseX0 = static_cast<int32_t>(x0);
    m_denseZ0 = static_cast<int32_t>(z0);
    m_denseWidth = static_cast<uint32_t>(width);
    m_denseDepth = static_cast<uint32_t>(depth);
    m_dense.assign(static_cast<size_t>(width * depth), kEmpty);
    m_denseRuns.assign(static_cast<size_t>(width * depth), Run{});
    for (Cell& c : m_cells) c.dense = kEmpty;
    for (const Slot& s : m_table) {
        if (s.cell == kEmpty) continue;
        // Undoes Key: the signed shift brings back a negative x, and the low 32 bits are read as a
        // signed z.
        const int32_t x = static_cast<int32_t>(s.key >> 32), z = static_cast<int32_t>(static_cast<uint32_t>(s.key));
        const uint32_t dx = static_cast<uint32_t>(x) - static_cast<uint32_t>(m_denseX0);
        const uint32_t dz = static_cast<uint32_t>(z) - static_cast<uint32_t>(m_denseZ0);
        if (dx < m_denseWidth && dz < m_denseDepth) {
            const uint32_t at = dx * m_denseDepth + dz;
            m_dense[at] = s.cell;
            m_cells[s.cell].dense = at;
            // Cells made earlier may hold entries already, so their runs are copied now; Mirror
            // only follows later changes.
            m_denseRuns[at] = RunOf(m_cells[s.cell]);
        }
    }
}

void SpatialHash::Grow() {
    std::vector<Slot> old = std::move(m_table);
    m_table.assign(old.size() * 2, Slot{0, kEmpty});
    // Has to come before the slots are worked out again: 128 slots take 7 bits of the hash. Cell
    // indices stay as they are, so the places remain valid.
    --m_shift;
    const size_t mask = m_table.size() - 1;
    for (const Slot& s : old) {
        if (s.cell == kEmpty) continue;
        size_t i = Slot0(s.key);
        while (m_table[i].cell != kEmpty) i = (i + 1) & mask;
        m_table[i] = s;
    }
}

void SpatialHash::Insert(uint32_t id, const Bounds& b, uint32_t tag, bool settled) {
    if (id > kMaxId) {
        Log::Error("The spatial hash cannot file id " + std::to_string(id) + ": ids stop at " + std::to_string(kMaxId));
        return;
    }
    if (id >= m_places.size()) {
        m_places.resize(id + 1);
        m_seen.resize(id + 1, 0);
    }
    Place& place = m_places[id];
    // Removing the only id also resets m_reach, so the reach is measured afresh below.
    if (place.filing != Filing::None) Remove(id);
    // Set after Remove, which clears the whole place.
    place.settled = settled;
    ++m_count;
    Entry entry{b, id, tag};
    // Only x and z matter to the grid; an id with infinite height can still be filed in cells.
    if (!std::isfinite(b.min.x) || !std::isfinite(b.min.z) || !std::isfinite(b.max.x) || !std::isfinite(b.max.z)) {
        place.filing = Filing::Large;
        place.index = Append(m_large, entry);
        m_largeTags |= TagBit(tag);
        return;
    }
    const float halfX = (b.max.x - b.min.x) * 0.5f, halfZ = (b.max.z - b.min.z) * 0.5f;
    if (!settled && halfX <= m_cellSize * 0.5f && halfZ <= m_cellSize * 0.5f) {
        // Filed by its middle; its reach is measured from that point as rounded here.
        const float mx = b.min.x + halfX, mz = b.min.z + halfZ;
        // With cells of 8, bounds from x = 7 to 10 have their middle at 8.5, in cell 1, and a
        // reach of 1.5. A query ending at 7.2 looks as far as about 8.7, so it visits cell 1 and
        // finds them.
        m_reach = std::max({m_reach, mx - b.min.x, b.max.x - mx, mz - b.min.z, b.max.z - mz});
        place.filing = Filing::Single;
        place.x0 = CellOf(mx);
        place.z0 = CellOf(mz);
        place.cell = Obtain(place.x0, place.z0);
        place.index = Append(m_cells[place.cell], entry);
        return;
    }
    const int32_t x0 = CellOf(b.min.x), z0 = CellOf(b.min.z), x1 = CellOf(b.max.x), z1 = CellOf(b.max.z);
    // Both edge cells count: x from 0 to 48 and z from 0 to 40 cover 7 * 6 = 42 cells of 8, which
    // is over the limit. The 64-bit product holds even for coordinates clamped to 1e9.
    const int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(z1) - z0 + 1);
    if (cells > kLargeCells) {
        place.filing = Filing::Large;
        place.index = Append(m_large, entry);
        m_largeTags |= TagBit(tag);
        return;
    }
    place.filing = Filing::Spread;
    place.x0 = x0;
    place.z0 = z0;
    place.x1 = x1;
    place.z1 = z1;
    ++m_spreadCount;
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t z = z0; z <= z1; ++z) {
            entry.key = id | kSpreadBit | (x == x0 ? kFirstColumnBit : 0u) | (z == z0 ? kFirstRowBit : 0u);
            // Obtained before m_cells is indexed, since adding a cell may move the vector.
            const uint32_t cell = Obtain(x, z);
            Append(m_cells[cell], entry);
        }
}

// Leaves m_count and m_reach alone, so the caller must already have checked that the new bounds
// lie within the reach. The entry's key must be the plain id.
void SpatialHash::MoveSingle(uint32_t id, int32_t x, int32_t z, const Entry& entry) {
    TakeOut(m_cells[m_places[id].cell], m_places[id].index);
    const uint32_t cell = Obtain(x, z);
    Place& place = m_places[id];
    place.x0 = x;
    place.z0 = z;
    place.cell = cell;
    place.index = Append(m_cells[cell], entry);
}

// The entry must not refer into m_entries, which may be moved here before it is read.
uint32_t SpatialHash::Append(Cell& c, const Entry& entry) {
    if (c.count == c.capacity) {
        // The old run is left unused: a cell's room only grows, so what is left behind stays
        // within what the cells hold at their fullest.
        const uint32_t capacity = std::max(kBlockLanes, c.capacity * 2);
        // Capacities are multiples of kBlockLanes and so is the starting size, which keeps each
        // run aligned to a block.
        const uint32_t start = static_cast<uint32_t>(m_entries.size());
        m_entries.resize(start + capacity);
        m_blocks.resize((start + capacity) / kBlockLanes);
        std::copy_n(m_entries.begin() + c.start, c.count, m_entries.begin() + start);
        // A full run ends on a block boundary, so whole blocks carry over bounds and marks. The
        // blocks after them start with every lane left out.
        std::copy_n(m_blocks.begin() + c.start / kBlockLanes, c.count / kBlockLanes,
                    m_blocks.begin() + start / kBlockLanes);
        c.start = start;
        c.capacity = capacity;
        // Grown here so that the const queries can write without checking for room.
        m_found.resize(m_entries.size() + kBlockLanes);
    }
    Write(c.start + c.count, entry);
    const uint32_t index = c.count++;
    Mirror(c);
    return index;
}

// Changes the order of the run, and needs at least one entry in it.
void SpatialHash::TakeOut(Cell& c, uint32_t index) {
    const uint32_t last = c.count - 1;
    if (index != last) {
        const Entry moved = m_entries[c.start + last];
        Write(c.start + index, moved);
        // The moved entry's owner must learn its new index, or a later removal would take out the
        // wrong entry. Spread copies have no stored index.
        if (!(moved.key & kSpreadBit)) m_places[moved.key].index = index;
    }
    // Gathering trusts the marks, not the count, within a block; without this the stale last entry
    // would still be reported.
    m_blocks[(c.start + last) / kBlockLanes].MarkUnused((c.start + last) % kBlockLanes);
    --c.count;
    Mirror(c);
}

void SpatialHash::GatherLargeTags() {
    // Rebuilt from the ids that remain, because another one may share the removed tag's bit.
    m_largeTags = 0;
    for (uint32_t i = 0; i < m_large.count; ++i) m_largeTags |= TagBit(m_entries[m_large.start + i].tag);
}

void SpatialHash::Remove(uint32_t id) {
    if (id >= m_places.size()) return;
    Place& place = m_places[id];
    switch (place.filing) {
    case Filing::None: return;
    case Filing::Single: TakeOut(m_cells[place.cell], place.index); break;
    case Filing::Large:
        TakeOut(m_large, place.index);
        GatherLargeTags();
        break;
    case Filing::Spread:
        --m_spreadCount;
        for (int32_t x = place.x0; x <= place.x1; ++x)
            for (int32_t z = place.z0; z <= place.z1; ++z) {
                const uint32_t cell = CellIndex(x, z);
                if (cell == kEmpty) continue;
                Cell& c = m_cells[cell];
                // A spread id has no index per cell, so its copy is searched for. The loop must
                // end after TakeOut, which reorders the run.
                for (uint32_t i = 0; i < c.count; ++i)
                    if (const Entry& e = m_entries[c.start + i]; (e.key & kSpreadBit) && e.id() == id) {
                        TakeOut(c, i);
                        break;
                    }
            }
        break;
    }
    place = Place{};
    // The reach shrinks only here: after the widest id leaves, queries stay as wide until the hash
    // is empty.
    if (--m_count == 0) m_reach = 0;
}

} // namespace engine

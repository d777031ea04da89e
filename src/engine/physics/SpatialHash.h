#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/WideLanes.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A uniform grid on the ground plane (x, z) that files ids so that a query looks at the ids near
// it only. An id at most a cell wide (most of them: bodies, shots) is filed once, in the cell
// holding the middle of its bounds; queries widen their area by the largest half width of those,
// so they still meet it. Wider ids, and those the caller calls settled (expected to stay put, so
// that a pillar's width need not widen every query), are filed in every cell their bounds cover
// and reported once per query. Ids whose bounds cover very many cells (ground planes, long walls)
// or are not finite are kept in one list that every query looks at. Each cell keeps, with
// every id, its bounds and a tag of the caller's, so that queries pass most ids by without
// leaving the cell; the bounds are kept eight entries to a block as well, side by side, so that a
// query tests a block at once (engine/WideLanes.h). The order ids come in depends on the
// filing history: callers that need a fixed order sort by an id of their own. Walks are not
// reentrant: a callback does not query the same hash.
class SpatialHash {
public:
    enum class Filing : uint8_t { None, Single, Spread, Large };
    struct Entry {
        Bounds bounds;
        // The id; its top bit is set when it is filed in several cells, and then the next two
        // say whether this cell is in the first column and row of those.
        uint32_t key;
        uint32_t tag; // the caller's own bits
        uint32_t id() const { return key & ~kKeyFlags; }
    };

    // Cells well wider than a character's queries reach: a query meets few cells, and the more
    // entries in each cost little, tested a block at once.
    static constexpr float kDefaultCellSize = 8.0f;
    explicit SpatialHash(float cellSize = kDefaultCellSize);

    float cellSize() const { return m_cellSize; }
    // Only while empty.
    bool SetCellSize(float size);

    // Ids above kMaxId are refused with a log line (their top bits carry the filing marks).
    // A settled id is filed in every cell its bounds cover, however narrow. An id already filed
    // is taken out of its old cells first.
    void Insert(uint32_t id, const Bounds& b, uint32_t tag = 0, bool settled = false);
    void Remove(uint32_t id);
    // Refiles an id whose bounds (or tag) changed, settled as it was filed; one filed by its
    // middle that stays in its cell is updated in place. Inline: a controller's move refiles it
    // each time, and a call would write its new bounds out only to read them back.
    void Update(uint32_t id, const Bounds& b, uint32_t tag = 0) {
        if (id < m_places.size()) {
            const Place& place = m_places[id];
            if (place.filing == Filing::Single) {
                // Still a cell wide at most and within the reach queries allow for (not finite
                // bounds fail the tests): in the same cell only its copy there changes, else it
                // just changes cell.
                const float halfX = (b.max.x - b.min.x) * 0.5f, halfZ = (b.max.z - b.min.z) * 0.5f;
                const float mx = b.min.x + halfX, mz = b.min.z + halfZ;
                const float halfCell = m_cellSize * 0.5f;
                if (halfX <= halfCell && halfZ <= halfCell && mx - b.min.x <= m_reach && b.max.x - mx <= m_reach &&
                    mz - b.min.z <= m_reach && b.max.z - mz <= m_reach) {
                    const int32_t x = CellOf(mx), z = CellOf(mz);
                    if (x == place.x0 && z == place.z0)
                        WriteBounds(m_cells[place.cell].start + place.index, Entry{b, id, tag});
                    else
                        MoveSingle(id, x, z, Entry{b, id, tag});
                    return;
                }
            }
        }
        Insert(id, b, tag, id < m_places.size() && m_places[id].settled); // takes it out of its old cells first
    }
    bool empty() const { return m_count == 0; }
    Filing FilingOf(uint32_t id) const { return id < m_places.size() ? m_places[id].filing : Filing::None; }
    // How far an id filed in one cell may reach beyond that cell's middle-of-bounds point.
    float singleReach() const { return m_reach; }

    // Every id whose bounds meet the rectangle [minX, maxX] x [minZ, maxZ] on the ground plane
    // (and those with bounds that do not compare), each once, the large ones last. f(entry)
    // returns false to stop.
    template <class F> void ForEachInRect(float minX, float minZ, float maxX, float maxZ, F&& f) const {
        ForEachInBox({{minX, -INFINITY, minZ}, {maxX, INFINITY, maxZ}}, static_cast<F&&>(f));
    }
    // The same, leaving out ids whose bounds are clear of the box's height range too.
    template <class F> void ForEachInBox(const Bounds& box, F&& f) const {
        ForEachInBox(box, ~uint64_t{0}, static_cast<F&&>(f));
    }
    // The same, where the large ids may be left out whose tag, by its low six bits, picks a
    // clear bit of largeTags: callers that pass ids by those bits skip the large run when none
    // of it can pass.
    template <class F> void ForEachInBox(const Bounds& box, uint64_t largeTags, F&& f) const;
    // The same, but only the ids whose bounds meet the box as Bounds::Intersects finds it (so
    // bounds that do not compare are left out): the test callers would make again.
    template <class F> void ForEachMeetingBox(const Bounds& box, uint64_t largeTags, F&& f) const;
    // The ids near a ray's ground-plane track (all those whose bounds it may cross, and on a
    // short track only those whose bounds meet the rectangle around it), each once, in the
    // order of the cells along it and given with a distance along the ray no hit on that id can
    // come before; the large ids come first, at distance 0. f(entry, enterDistance) returns
    // false to stop.
    template <class F> void ForEachAlongRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const {
        ForEachAlongRay(origin, direction, maxDistance,
                        {{-INFINITY, -INFINITY, -INFINITY}, {INFINITY, INFINITY, INFINITY}}, static_cast<F&&>(f));
    }
    // The same, leaving out the ids whose bounds are clear of the box `around`.
    template <class F>
    void ForEachAlongRay(Vector3 origin, Vector3 direction, float maxDistance, const Bounds& around, F&& f) const {
        ForEachAlongRay(origin, direction, maxDistance, around, ~uint64_t{0}, static_cast<F&&>(f));
    }
    // The same, where large ids may be left out as ForEachInBox leaves them out.
    template <class F>
    void ForEachAlongRay(Vector3 origin, Vector3 direction, float maxDistance, const Bounds& around, uint64_t largeTags,
                         F&& f) const;
    // The ids whose bounds may hold the ground-plane point, then the large ones: all a vertical
    // ray can meet. f(entry) returns false to stop.
    template <class F> void ForEachAtPoint(float x, float z, F&& f) const {
        ForEachInRect(x, z, x, z, static_cast<F&&>(f));
    }

private:
    // A ray's track on the ground plane, in double precision.
    struct GroundTrack {
        double ox, oz, dx, dz;
        bool flatX, flatZ; // no move along that axis
        GroundTrack(Vector3 origin, Vector3 direction)
            : ox(origin.x),
              oz(origin.z),
              dx(direction.x),
              dz(direction.z),
              flatX(std::fabs(dx) < 1e-12),
              flatZ(std::fabs(dz) < 1e-12) {}
        float X(double t) const { return static_cast<float>(ox + dx * t); }
        float Z(double t) const { return static_cast<float>(oz + dz * t); }
        double Speed() const { return std::sqrt(dx * dx + dz * dz); }
    };
    // Clips a long or endless track's t0..t1 to the populated cells and the cell around them
    // that single-cell ids reach into; false when it misses them.
    bool ClipToUsedArea(const GroundTrack& track, double& t0, double& t1) const;
    // ForEachAlongRay's phases: a short track's cells at once; a long one's cell by cell.
    template <class F>
    void ForEachNearShortTrack(const GroundTrack& track, double t0, double t1, const Bounds& around, F& f) const;
    template <class F>
    void ForEachCellAlong(const GroundTrack& track, double t0, double t1, const Bounds& around, F& f) const;
    // ForEachInBox without the large ids; false when f stopped it.
    template <class F> bool ForEachInCells(const Bounds& box, F&& f) const;
    // Whether the bounds are not clear of the box: not finding them clear of it on any side.

    static constexpr uint32_t kSpreadBit = 0x80000000u, kFirstColumnBit = 0x40000000u, kFirstRowBit = 0x20000000u;
    static constexpr uint32_t kKeyFlags = kSpreadBit | kFirstColumnBit | kFirstRowBit;
    static constexpr uint32_t kMaxId = ~kKeyFlags; // the bits an id may use
    static constexpr uint32_t kEmpty = 0xffffffffu;
    // Ids covering more cells than this go to the large list: one look per query there costs
    // less than a look in each of its cells a query passes.
    static constexpr int64_t kLargeCells = 32;

    struct Slot {
        int64_t key;
        uint32_t cell; // index into m_cells, or kEmpty
    };
    // A cell's entries: a run of m_entries starting at a block's first entry, with room for
    // capacity; a cell that outgrows it moves to the end with twice the room. Runs without room
    // start at 0, where a block that never holds an entry is kept.
    struct Cell {
        uint32_t start = 0, count = 0, capacity = 0;
        uint32_t dense = kEmpty; // its place in the dense window, which keeps a copy of its run
    };
    // Where a run starts in m_entries, and how many entries it has.
    struct Run {
        uint32_t start = 0, count = 0;
    };
    // A block's entries: as many as the wide lanes hold. Most cells hold fewer, so one test
    // mostly covers a cell.
    static constexpr uint32_t kBlockLanes = lanes::kWidth;
    // The marks of a spread id's copies a query may need: "first column", "first row".
    static constexpr uint32_t kLacksColumn = 1, kLacksRow = 2;
    // A block's entries' bounds side by side, and by the marks a query needs (none,
    // kLacksColumn, kLacksRow or both) the lanes it leaves out: the copies that lack one of
    // them, and the lanes past the run's count. Whole cache lines, so that a test reads its
    // block's lines alone.
    struct alignas(64) Block {
        float minX[kBlockLanes], maxX[kBlockLanes], minZ[kBlockLanes], maxZ[kBlockLanes], minY[kBlockLanes],
            maxY[kBlockLanes];
        uint8_t leftOut[4] = {lanes::kAllLanes, lanes::kAllLanes, lanes::kAllLanes, lanes::kAllLanes};
        void MarkUnused(uint32_t lane) {
            for (uint8_t& out : leftOut) out = static_cast<uint8_t>(out | (1u << lane));
        }
    };
    static_assert(kBlockLanes == 8);
    // A query box, each side once for every lane of a block.
    struct LaneBox {
        lanes::Floats minX, maxX, minZ, maxZ, minY, maxY;
    };
    static LaneBox SpreadOverLanes(const Bounds& box) {
        return {lanes::Splat(box.min.x), lanes::Splat(box.max.x), lanes::Splat(box.min.z),
                lanes::Splat(box.max.z), lanes::Splat(box.min.y), lanes::Splat(box.max.y)};
    }
    // The lanes of a block whose bounds are clear of the box on some side: below its low side
    // or above its high one, or, with kMeeting, not found on the box's side of either (which a
    // NaN never is), as Bounds::Intersects finds it.
    template <bool kMeeting> static uint32_t ClearLanes(const Block& b, const LaneBox& q);
    // Appends to out, from n on, the indices into m_entries of the cell's entries whose bounds
    // are not clear of the box (with kMeeting, that meet it as Bounds::Intersects finds it),
    // but for copies that lack a mark in `need`; returns the new count. It may write a block's
    // lanes' worth of places past that count.
    template <bool kMeeting = false>
    uint32_t Gather(Run run, const LaneBox& q, uint32_t need, uint32_t* out, uint32_t n) const;
    static Run RunOf(const Cell& c) { return {c.start, c.count}; }
    // Gather for the cells' entries not clear of the box into m_found from n on, each once (a
    // spread id from the first of its cells within the box's range only), and for the large
    // run's; both return the new count. Kept out of line, where the tests have the registers
    // to themselves.
    uint32_t GatherCells(const Bounds& box, uint32_t n) const;
    template <bool kMeeting> uint32_t GatherCells(const Bounds& box, const LaneBox& q, uint32_t n) const;
    // Both from 0, the large run's last, with the box spread once.
    uint32_t GatherBox(const Bounds& box) const;
    // GatherCells and GatherBox as kMeeting gathers, from 0.
    uint32_t GatherMeeting(const Bounds& box, bool large) const;
    // Gather for the cells of the range x0..x1, z0..z1 that this ray walk (stamp) has not
    // visited yet, marking them visited, into m_found from 0.
    uint32_t GatherUnvisited(int32_t x0, int32_t z0, int32_t x1, int32_t z1, const Bounds& around,
                             uint32_t stamp) const;
    // The cells a range reaches with the single-cell reach: x0, z0, x1, z1, unclamped.
    void ReachedCells(float minX, float minZ, float maxX, float maxZ, int32_t (&cells)[4]) const;
    uint32_t GatherLarge(const Bounds& box, uint32_t n) const;
    // Whether a large id's tag may pick a set bit of largeTags.
    bool LargeMayPass(uint64_t largeTags) const { return (m_largeTags & largeTags) != 0; }
    static uint64_t TagBit(uint32_t tag) { return uint64_t{1} << (tag & 63u); }
    // The bits the large ids' tags pick, all of them.
    void GatherLargeTags();
    struct Place {
        Filing filing = Filing::None;
        bool settled = false;
        uint32_t cell = 0;                        // Single: its cell
        uint32_t index = 0;                       // Single, Large: its place in the cell or list
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1; // Spread: the cells covered; Single: x0, z0 its cell
    };

    static int64_t Key(int32_t x, int32_t z) { return (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(z); }
    int32_t CellOf(float v) const {
        // Far-off and infinite coordinates land in the outermost cells (NaN in the lowest).
        constexpr float kLimit = 1.0e9f;
        const float c = std::min(kLimit, std::max(-kLimit, v * m_inverseCell));
        const int32_t i = static_cast<int32_t>(c);
        return i - (c < static_cast<float>(i)); // floor
    }
    // A coordinate moved out by the single-cell reach and a little more, for rounding.
    float Lower(float v) const {
        const float w = v - m_reach;
        return w - 1e-6f * std::fabs(w) - 1e-6f;
    }
    float Upper(float v) const {
        const float w = v + m_reach;
        return w + 1e-6f * std::fabs(w) + 1e-6f;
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
    uint32_t Obtain(int32_t x, int32_t z);
    // Refiles an id filed in one cell into the cell (x, z).
    void MoveSingle(uint32_t id, int32_t x, int32_t z, const Entry& entry);
    void Grow();
    // Widens the dense window over the cells ever used, while it stays small enough.
    void CoverUsedArea();
    // Takes the entry at index out of a run, filling the gap with the last one.
    void TakeOut(Cell& cell, uint32_t index);
    // Brings the dense window's copy of a cell's run up to date.
    void Mirror(const Cell& c) {
        if (c.dense != kEmpty) m_denseRuns[c.dense] = RunOf(c);
    }
    // Files an entry at the end of a run; returns its place there.
    uint32_t Append(Cell& cell, const Entry& entry);
    // Sets the entry at an index into m_entries, with its block's copy of its bounds and marks.
    void Write(uint32_t at, const Entry& entry);
    // The same for an entry that keeps the key of the one it replaces, and so its marks.
    void WriteBounds(uint32_t at, const Entry& entry);
    // A fresh mark for the spread ids a query has reported.
    uint32_t NextStamp() const;
    bool FirstVisit(const Entry& e, uint32_t stamp) const {
        if (!(e.key & kSpreadBit)) return true;
        uint32_t& seen = m_seen[e.id()];
        if (seen == stamp) return false;
        seen = stamp;
        return true;
    }

    float m_cellSize;
    float m_inverseCell;
    std::vector<Slot> m_table; // a power of two long, at most half full
    int m_shift = 58;          // 64 - log2 of its length
    std::vector<Cell> m_cells;
    std::vector<Entry> m_entries; // the cells' runs
    std::vector<Block> m_blocks;  // one for each kBlockLanes of m_entries
    Cell m_large;                 // a run of m_entries too
    uint64_t m_largeTags = 0;     // TagBit of each of its ids' tags
    // Room for the indices a walk gathers: each entry at most once, and a block to spare.
    mutable std::vector<uint32_t> m_found;
    std::vector<Place> m_places; // by id
    size_t m_count = 0;
    size_t m_spreadCount = 0;
    // The largest half width (x or z) of an id filed in one cell since the hash was last empty.
    float m_reach = 0;
    mutable std::vector<uint32_t> m_seen;     // by id: the last query that reported it
    mutable std::vector<uint32_t> m_cellSeen; // by cell: the last ray walk that visited it
    mutable uint32_t m_stamp = 0;
    // A dense window of cell indices over (a margin around) the cells ever used, so that most
    // lookups skip the table's probe; cells outside it are found through the table.
    std::vector<uint32_t> m_dense;
    std::vector<Run> m_denseRuns; // the same cells' runs, empty where there is no cell
    int32_t m_denseX0 = 0, m_denseZ0 = 0;
    uint32_t m_denseWidth = 0, m_denseDepth = 0;
    bool m_denseCoversUsed = false; // whether the window holds every cell ever used
    // The cells ever used, so that queries without bounds stop at the populated area.
    int32_t m_usedX0 = 0, m_usedZ0 = 0, m_usedX1 = -1, m_usedZ1 = -1;
};

inline void SpatialHash::WriteBounds(uint32_t at, const Entry& entry) {
    m_entries[at] = entry;
    Block& b = m_blocks[at / kBlockLanes];
    const uint32_t lane = at % kBlockLanes;
    b.minX[lane] = entry.bounds.min.x;
    b.maxX[lane] = entry.bounds.max.x;
    b.minZ[lane] = entry.bounds.min.z;
    b.maxZ[lane] = entry.bounds.max.z;
    b.minY[lane] = entry.bounds.min.y;
    b.maxY[lane] = entry.bounds.max.y;
}

inline void SpatialHash::Write(uint32_t at, const Entry& entry) {
    WriteBounds(at, entry);
    Block& b = m_blocks[at / kBlockLanes];
    const uint32_t lane = at % kBlockLanes;
    const bool spread = (entry.key & kSpreadBit) != 0;
    const bool lacksColumn = spread && !(entry.key & kFirstColumnBit), lacksRow = spread && !(entry.key & kFirstRowBit);
    for (uint32_t need = 0; need < 4; ++need) {
        const bool leftOut = (lacksColumn && (need & kLacksColumn)) || (lacksRow && (need & kLacksRow));
        const uint32_t others = b.leftOut[need] & ~(1u << lane);
        b.leftOut[need] = static_cast<uint8_t>(leftOut ? others | (1u << lane) : others);
    }
}

template <class F> inline void SpatialHash::ForEachInBox(const Bounds& box, uint64_t largeTags, F&& f) const {
    const uint32_t n = LargeMayPass(largeTags) ? GatherBox(box) : GatherCells(box, 0);
    for (uint32_t i = 0; i < n; ++i)
        if (!f(m_entries[m_found[i]])) return;
}

template <class F> inline void SpatialHash::ForEachMeetingBox(const Bounds& box, uint64_t largeTags, F&& f) const {
    const uint32_t n = GatherMeeting(box, LargeMayPass(largeTags));
    for (uint32_t i = 0; i < n; ++i)
        if (!f(m_entries[m_found[i]])) return;
}

template <class F> inline bool SpatialHash::ForEachInCells(const Bounds& box, F&& f) const {
    // All the cells' entries are tested first, then the few that passed are handed on.
    const uint32_t n = GatherCells(box, 0);
    for (uint32_t i = 0; i < n; ++i)
        if (!f(m_entries[m_found[i]])) return false;
    return true;
}

template <class F>
inline void SpatialHash::ForEachAlongRay(Vector3 origin, Vector3 direction, float maxDistance, const Bounds& around,
                                         uint64_t largeTags, F&& f) const {
    if (LargeMayPass(largeTags)) {
        const uint32_t n = GatherLarge(around, 0);
        for (uint32_t i = 0; i < n; ++i)
            if (!f(m_entries[m_found[i]], 0.0f)) return;
    }
    if (m_usedX0 > m_usedX1) return;
    const GroundTrack track(origin, direction);
    double t0 = 0, t1 = maxDistance;
    if (!(t1 <= 64.0 * m_cellSize) && !ClipToUsedArea(track, t0, t1)) return;
    if (track.Speed() * (t1 - t0) <= 2.0 * m_cellSize)
        ForEachNearShortTrack(track, t0, t1, around, f);
    else
        ForEachCellAlong(track, t0, t1, around, f);
}

template <class F>
inline void SpatialHash::ForEachNearShortTrack(const GroundTrack& track, double t0, double t1, const Bounds& around,
                                               F& f) const {
    // The cells around the whole track at once, no sooner than where it starts: both the
    // track's rectangle and the box.
    const float enter = static_cast<float>(t0);
    const float ax = track.X(t0), bx = track.X(t1), az = track.Z(t0), bz = track.Z(t1);
    const Bounds box{
        {std::max(std::min(ax, bx), around.min.x), around.min.y, std::max(std::min(az, bz), around.min.z)},
        {std::min(std::max(ax, bx), around.max.x), around.max.y, std::min(std::max(az, bz), around.max.z)}};
    ForEachInCells(box, [&](const Entry& e) { return f(e, enter); });
}

template <class F>
inline void SpatialHash::ForEachCellAlong(const GroundTrack& track, double t0, double t1, const Bounds& around,
                                          F& f) const {
    const uint32_t stamp = NextStamp();
    // The cells within the single-cell reach of the track's piece from ta to tb, not visited
    // before in this walk; hits there come no sooner than ta.
    auto piece = [&](double ta, double tb) {
        const float ax = track.X(ta), bx = track.X(tb), az = track.Z(ta), bz = track.Z(tb);
        const int32_t x0 = std::max(CellOf(Lower(std::min(ax, bx))), m_usedX0);
        const int32_t x1 = std::min(CellOf(Upper(std::max(ax, bx))), m_usedX1);
        const int32_t z0 = std::max(CellOf(Lower(std::min(az, bz))), m_usedZ0);
        const int32_t z1 = std::min(CellOf(Upper(std::max(az, bz))), m_usedZ1);
        const float enter = static_cast<float>(ta);
        const uint32_t n = GatherUnvisited(x0, z0, x1, z1, around, stamp);
        for (uint32_t i = 0; i < n; ++i)
            if (const Entry& e = m_entries[m_found[i]]; FirstVisit(e, stamp) && !f(e, enter)) return false;
        return true;
    };
    if (track.flatX && track.flatZ) {
        piece(t0, t0);
        return;
    }
    // Grid traversal on the ground plane, from t0 to t1.
    int32_t cx = CellOf(track.X(t0)), cz = CellOf(track.Z(t0));
    const int stepX = track.dx > 0 ? 1 : -1, stepZ = track.dz > 0 ? 1 : -1;
    const double inf = INFINITY;
    double nextX = track.flatX ? inf : ((static_cast<double>(cx) + (stepX > 0)) * m_cellSize - track.ox) / track.dx;
    double nextZ = track.flatZ ? inf : ((static_cast<double>(cz) + (stepZ > 0)) * m_cellSize - track.oz) / track.dz;
    const double dtX = track.flatX ? inf : m_cellSize / std::fabs(track.dx);
    const double dtZ = track.flatZ ? inf : m_cellSize / std::fabs(track.dz);
    double enter = t0;
    for (;;) {
        const double leave = std::min(std::min(nextX, nextZ), t1);
        if (!piece(enter, leave)) return;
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
        // Leaving the populated area, and the reach around it, for good.
        if ((cx > m_usedX1 + 1 && stepX > 0) || (cx < m_usedX0 - 1 && stepX < 0) || (cz > m_usedZ1 + 1 && stepZ > 0) ||
            (cz < m_usedZ0 - 1 && stepZ < 0))
            return;
    }
}

} // namespace engine

#include "engine/pathfinding/AStar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <type_traits>

// The search keeps a few tricks because the benchmark shows they pay (astar, BM_AStarQuery
// against the textbook A* on the same pairs): node states read as one number, the heap with
// branch-free child choices and a vacant root, the links of a 3 x 3 block from a table, the row
// from a multiply. Written out plainly (std heap, a branch per neighbour and per test) the
// search took 0.64x the textbook's time; with them it takes 0.26x.
namespace engine {
namespace {

uint32_t Octile(int dx, int dz) {
    const uint32_t a = static_cast<uint32_t>(std::abs(dx)), b = static_cast<uint32_t>(std::abs(dz));
    // hi * straight + lo * (diagonal - straight), with one comparison that needs no branch.
    return (a + b) * AStar::kStraightCost - std::min(a, b) * (2 * AStar::kStraightCost - AStar::kDiagonalCost);
}

// An open-list entry is one 64-bit key: f in the high 32 bits, then a coarse h (so equal f
// prefers the node nearer the end, which saves most of the work on open floors), then the node.
constexpr int kNodeBits = 21;
constexpr int kTieBits = 32 - kNodeBits;
static_assert((int64_t{1} << kNodeBits) >= GridGraph::kMaxNodes);
constexpr uint64_t kNodeMask = (uint64_t{1} << kNodeBits) - 1;

// A binary min-heap of keys in heap[0, size), on storage with room for a key more. The keys of
// one search are all different (a node is queued again only with a lower g, so a lower f), so
// any heap takes them out in the same order; this one moves a hole at the root to the bottom
// with branch-free child choices, which the random order of the keys would otherwise
// mispredict at every level. SiftUp moves a hole at i up to where the key belongs and puts the
// key there: all of a push, and the end of the others.
constexpr size_t kHeapSlack = 1;

inline void SiftUp(uint64_t* heap, size_t i, uint64_t key) {
    while (i > 0) {
        const size_t parent = (i - 1) / 2;
        if (heap[parent] < key) break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = key;
}

// Moves the hole at the root of heap[0, n) to a leaf, and gives its place.
inline size_t HoleToLeaf(uint64_t* heap, size_t n) {
    // Past the last key the largest key there is: the child choice then needs no bounds test.
    heap[n] = ~uint64_t{0};
    size_t i = 0;
    for (size_t child = 1; child < n; child = 2 * i + 1) {
        child += heap[child + 1] < heap[child] ? 1 : 0;
        heap[i] = heap[child];
        i = child;
    }
    return i;
}

// The root's key is taken: the heap closes the hole with its last key.
inline void FillRoot(uint64_t* heap, size_t& size) {
    const size_t n = --size;
    if (n == 0) return;
    const uint64_t last = heap[n];
    SiftUp(heap, HoleToLeaf(heap, n), last);
}

// The root's key is taken and another comes: it takes the hole's place, as a pop and a push
// would leave the same keys, with one walk instead of two.
inline void ReplaceRoot(uint64_t* heap, size_t size, uint64_t key) { SiftUp(heap, HoleToLeaf(heap, size), key); }

// The links a search under a tag mask follows out of a node, by the passability of the 3 x 3
// block of squares around it: bit 3 * (dz + 1) + (dx + 1) of the index for the square at
// (dx, dz) from the node. A diagonal also needs both squares beside it. The node itself is
// passable wherever a search stands.
constexpr std::array<uint8_t, 512> kBlockLinks = [] {
    std::array<uint8_t, 512> table{};
    for (unsigned block = 0; block < table.size(); ++block) {
        auto open = [block](int dx, int dz) {
            return (dx == 0 && dz == 0) || ((block >> (3 * (dz + 1) + dx + 1)) & 1u) != 0;
        };
        unsigned links = 0;
        for (int d = 0; d < GridGraph::kDirections; ++d) {
            const int dx = GridGraph::kDx[d], dz = GridGraph::kDz[d];
            if (open(dx, dz) && open(dx, 0) && open(0, dz)) links |= 1u << d;
        }
        table[block] = static_cast<uint8_t>(links);
    }
    return table;
}();

// Bits q, q + 1 and q + 2 of a bitmap whose words around them may be read.
inline unsigned ThreeBits(const uint64_t* bits, ptrdiff_t q) {
    if constexpr (std::endian::native == std::endian::little) {
        // One unaligned read holds all three, whatever the word boundaries.
        uint64_t v;
        std::memcpy(&v, reinterpret_cast<const unsigned char*>(bits) + (q >> 3), sizeof v);
        return static_cast<unsigned>(v >> (q & 7)) & 7u;
    } else {
        const ptrdiff_t w = q >> 6;
        const unsigned b = static_cast<unsigned>(q & 63);
        uint64_t v = bits[w] >> b;
        if (b > 61) v |= bits[w + 1] << (64 - b);
        return static_cast<unsigned>(v) & 7u;
    }
}

// The links out of node n that a search under the mask whose PassableMap is given follows:
// walkability beside a diagonal is in the node's links already, the tags come from the map.
inline unsigned CrossableLinks(unsigned links, const uint64_t* passable, NodeIndex n, int width) {
    const unsigned block = ThreeBits(passable, ptrdiff_t{n} - width - 1) |
                           (ThreeBits(passable, ptrdiff_t{n} - 1) << 3) |
                           (ThreeBits(passable, ptrdiff_t{n} + width - 1) << 6);
    return links & kBlockLinks[block];
}

// The search's open nodes: a binary heap of keys, beside a stack of nodes reached with f equal
// to the f being expanded, the lowest f there is, which need no heap and are expanded next. On
// open floor a search then walks straight to its goal without touching the heap. (With a
// consistent heuristic such a node's g is already the cheapest, and expanding any lowest-f node
// keeps the result optimal.) Both live in the search's storage, used through local pointers and
// counts; room for a node's eight neighbours is made before its expansion, so that a push is a
// store.
class OpenNodes {
public:
    OpenNodes(std::vector<uint64_t>& heap, std::vector<uint64_t>& direct)
        : m_heapStorage(heap), m_directStorage(direct) {
        m_heap = Room(m_heapStorage, 0);
        m_heapRoom = m_heapStorage.size();
        m_direct = Room(m_directStorage, 0);
        m_directRoom = m_directStorage.size();
    }
    // Kept in the loop's registers: no member's address leaves the inlined calls, so that the
    // stores of keys cannot alias the counts.
    void MakeRoomForNeighbours() {
        if (m_heapSize + GridGraph::kDirections + kHeapSlack > m_heapRoom) {
            m_heap = Room(m_heapStorage, m_heapSize);
            m_heapRoom = m_heapStorage.size();
        }
        if (m_directSize + GridGraph::kDirections > m_directRoom) {
            m_direct = Room(m_directStorage, m_directSize);
            m_directRoom = m_directStorage.size();
        }
    }
    // The next node to expand, the stack's first; false when none is left. A node from the heap
    // leaves the root's place vacant for the next push, and gives fNow its f.
    bool Next(NodeIndex& n, uint32_t& fNow) {
        if (m_directSize != 0) {
            n = static_cast<NodeIndex>(m_direct[--m_directSize]);
            return true;
        }
        if (m_vacant) {
            FillRoot(m_heap, m_heapSize);
            m_vacant = false;
        }
        if (m_heapSize == 0) return false;
        const uint64_t top = m_heap[0];
        m_vacant = true;
        n = static_cast<NodeIndex>(top & kNodeMask);
        fNow = static_cast<uint32_t>(top >> 32);
        return true;
    }
    void PushNext(NodeIndex n) { m_direct[m_directSize++] = static_cast<uint64_t>(n); }
    void Push(uint64_t key) {
        if (m_vacant) {
            ReplaceRoot(m_heap, m_heapSize, key);
            m_vacant = false;
        } else {
            SiftUp(m_heap, m_heapSize++, key);
        }
    }

private:
    static uint64_t* Room(std::vector<uint64_t>& storage, size_t used) {
        if (storage.size() < used + GridGraph::kDirections + kHeapSlack)
            storage.resize(std::max<size_t>(2 * storage.size(), used + GridGraph::kDirections + kHeapSlack));
        return storage.data();
    }

    std::vector<uint64_t>&m_heapStorage, &m_directStorage;
    uint64_t* m_heap = nullptr;
    uint64_t* m_direct = nullptr;
    size_t m_heapSize = 0, m_directSize = 0, m_heapRoom = 0, m_directRoom = 0;
    // The root's key was taken but its place not closed yet: the next push fills it.
    bool m_vacant = false;
};

} // namespace

// One search's fixed facts, copied into the loop's frame, where the stores into the node
// states cannot alias them.
struct AStar::Query {
    NodeIndex start, end;
    uint32_t tagMask;
    uint16_t open, closed; // the stamps of this search
    int width, endX, endZ;
    uint32_t h0; // the start's h
    int tieShift;
    uint64_t rowMagic;
    std::array<Step, GridGraph::kDirections> steps;
    // Local views of the graph's arrays and the states, offset by the padding.
    const uint8_t* connections;
    NodeState* states;

    // An open-list entry is one 64-bit key: f in the high 32 bits, then a coarse h, then the node.
    // Along any path h stays below the start's h plus the costs walked; the tie-break only needs
    // an ordering, so h is shifted down to fit its bits and capped.
    uint64_t Key(uint32_t g, uint32_t h, NodeIndex n) const {
        const uint64_t tie = std::min<uint64_t>(h >> tieShift, (uint64_t{1} << kTieBits) - 1);
        return (uint64_t{g + h} << 32) | (tie << kNodeBits) | static_cast<uint64_t>(n);
    }
};

bool AStar::Search(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask,
                   std::vector<NodeIndex>& out) {
    out.clear();
    m_lastCost = 0;
    m_lastExpanded = 0;
    if (!graph.IsValid(start) || !graph.IsValid(end)) return false;
    if (!graph.Passable(start, tagMask) || !graph.Passable(end, tagMask)) return false;
    const Query query = Begin(graph, start, end, tagMask);
    // When the mask allows every tag the grid holds, the tag tests are left out.
    const uint32_t used = graph.UsedTags();
    const bool reached = (tagMask & used) == used ? Run<false>(graph, query) : Run<true>(graph, query);
    if (!reached) return false;
    m_lastCost = query.states[end].G();
    TracePath(query.states, end, query.steps, out);
    return true;
}

AStar::Query AStar::Begin(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask) {
    // A row and a node more on either side, never written: every neighbour of a node may be
    // read, linked or not.
    const size_t pad = static_cast<size_t>(graph.Width()) + 1;
    if (m_nodes.size() < static_cast<size_t>(graph.NodeCount()) + 2 * pad)
        m_nodes.resize(static_cast<size_t>(graph.NodeCount()) + 2 * pad);
    // Two stamps per search: open and closed. Older values read as unseen; once the stamps run
    // out, every node is made unseen again.
    m_stamp += 2;
    if (m_stamp + 1 > std::numeric_limits<uint16_t>::max()) {
        for (auto& s : m_nodes) s.Unstamp();
        m_stamp = 2;
    }
    const int width = graph.Width();
    if (m_stepsWidth != width) MakeSteps(width);

    Query q;
    q.start = start;
    q.end = end;
    q.tagMask = tagMask;
    q.open = static_cast<uint16_t>(m_stamp);
    q.closed = static_cast<uint16_t>(m_stamp + 1);
    q.width = width;
    q.endX = graph.XOf(end);
    q.endZ = graph.ZOf(end);
    q.h0 = Octile(graph.XOf(start) - q.endX, graph.ZOf(start) - q.endZ);
    q.tieShift = std::max(0, static_cast<int>(std::bit_width(q.h0)) + 1 - kTieBits);
    q.rowMagic = m_rowMagic;
    q.steps = m_steps;
    q.connections = graph.m_connections.data();
    q.states = m_nodes.data() + pad;
    q.states[start] = NodeState(q.open, 0, kNoDirection);
    return q;
}

void AStar::MakeSteps(int width) {
    // The expansion reads the neighbours at these steps without the table.
    static_assert(GridGraph::kDx == std::array<int, 8>{1, 0, -1, 0, 1, -1, -1, 1} &&
                  GridGraph::kDz == std::array<int, 8>{0, 1, 0, -1, 1, 1, -1, -1});
    for (int d = 0; d < GridGraph::kDirections; ++d)
        m_steps[d] = {GridGraph::kDx[d] + GridGraph::kDz[d] * width, d < 4 ? kStraightCost : kDiagonalCost,
                      GridGraph::kDx[d], GridGraph::kDz[d], static_cast<uint8_t>(d ^ 2)};
    // z = n / width as (n * rowMagic) >> 33, exact for every node index below 2^21 and width up
    // to 2^12: the rounding error of the reciprocal, times n, stays below 2^33.
    static_assert(GridGraph::kMaxNodes <= int64_t{1} << 21 && GridGraph::kMaxSide <= 1 << 12);
    m_rowMagic = ((uint64_t{1} << 33) + static_cast<uint64_t>(width) - 1) / static_cast<uint64_t>(width);
    m_stepsWidth = width;
}

template <bool kTestTags> bool AStar::Run(const GridGraph& graph, const Query& query) {
    const Query q = query;
    const uint64_t* const passable = kTestTags ? graph.PassableMap(q.tagMask) : nullptr;
    OpenNodes open(m_open, m_direct);
    open.Push(q.Key(0, q.h0, q.start));
    uint32_t fNow = q.h0;
    // The neighbours of n that its expansion improves, in the order of their directions, as
    // one loop over the links would queue them. A lambda, so that it shares the loop's
    // registers: called, the open list would live in memory.
    auto queueNeighbours = [&](NodeIndex n, uint32_t g, unsigned improved) {
        const int z = static_cast<int>((static_cast<uint64_t>(n) * q.rowMagic) >> 33), x = n - z * q.width;
        for (; improved != 0; improved &= improved - 1) {
            const Step& step = q.steps[std::countr_zero(improved)];
            const NodeIndex m = n + step.offset;
            const uint32_t ng = g + step.cost;
            q.states[m] = NodeState(q.open, ng, step.back);
            const uint32_t h = Octile(x + step.dx - q.endX, z + step.dz - q.endZ);
            if (ng + h == fNow)
                open.PushNext(m);
            else
                open.Push(q.Key(ng, h, m));
        }
    };
    int expanded = 0;
    for (NodeIndex n; open.Next(n, fNow);) {
        NodeState& ns = q.states[n];
        if (ns.Stamp() == q.closed) continue; // a stale entry: the node was reached more cheaply
        ns.Close();
        ++expanded;
        if (n == q.end) {
            m_lastExpanded = expanded;
            return true;
        }
        if (expanded == m_pocketCheckAt && EndEnclosed(graph, q.start, q.end, q.tagMask, m_pocketCheckAt / 2)) {
            m_lastExpanded = expanded;
            return false;
        }
        unsigned links = q.connections[n];
        if constexpr (kTestTags) links = CrossableLinks(links, passable, n, q.width);
        // The parent is closed: its link is left out at once.
        links &= ~(1u << ns.Back());
        open.MakeRoomForNeighbours();
        const uint32_t g = ns.G();
        queueNeighbours(n, g, links & ImprovedLinks(q, n, g));
    }
    m_lastExpanded = expanded;
    return false;
}

inline unsigned AStar::ImprovedLinks(const Query& q, NodeIndex n, uint32_t g) {
    // Found without a branch: whether a neighbour is new, closed or reached more cheaply before
    // follows the layout of the walls and would be guessed wrong again and again. The
    // neighbours are read at fixed places from the node's own and a row away, so that no step
    // is fetched for the test.
    const NodeState* const at = q.states + n;
    const NodeState* const up = at + q.width;
    const NodeState* const down = at - q.width;
    const uint64_t straightBar = NodeState(q.open, g + kStraightCost, 0).Bits();
    const uint64_t diagonalBar = NodeState(q.open, g + kDiagonalCost, 0).Bits();
    auto improves = [](const NodeState& s, uint64_t bar, int d) { return (s.Bits() < bar ? 1u : 0u) << d; };
    return improves(at[1], straightBar, 0) | improves(up[0], straightBar, 1) | improves(at[-1], straightBar, 2) |
           improves(down[0], straightBar, 3) | improves(up[1], diagonalBar, 4) | improves(up[-1], diagonalBar, 5) |
           improves(down[-1], diagonalBar, 6) | improves(down[1], diagonalBar, 7);
}

void AStar::TracePath(const NodeState* states, NodeIndex end, const std::array<Step, GridGraph::kDirections>& steps,
                      std::vector<NodeIndex>& out) {
    // Counted first, so that a new list is allocated once at its size.
    size_t length = 0;
    auto parent = [&](NodeIndex n) {
        const uint8_t back = states[n].Back();
        return back == kNoDirection ? kNoNode : n + steps[back].offset;
    };
    for (NodeIndex n = end; n != kNoNode; n = parent(n)) ++length;
    out.resize(length);
    for (NodeIndex n = end; n != kNoNode; n = parent(n)) out[--length] = n;
}

bool AStar::EndEnclosed(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask, int limit) {
    const size_t count = static_cast<size_t>(graph.NodeCount());
    if (m_pocketSeen.size() < count) m_pocketSeen.resize(count, 0);
    if (++m_pocketStamp == 0) {
        std::fill(m_pocketSeen.begin(), m_pocketSeen.end(), 0u);
        m_pocketStamp = 1;
    }
    const uint32_t stamp = m_pocketStamp;
    const uint64_t* const passable = graph.PassableMap(tagMask);
    const uint8_t* const connections = graph.m_connections.data();
    const int width = graph.Width();
    const std::array<int, GridGraph::kDirections> offsets = graph.m_steps;
    // Each node is put on the stack once at most. Through local pointers: the stores into the
    // marks and the stack would otherwise make every step read the vectors' places anew.
    if (m_pocketStack.size() < count) m_pocketStack.resize(count);
    uint32_t* const seen = m_pocketSeen.data();
    NodeIndex* const stack = m_pocketStack.data();
    size_t size = 0;
    stack[size++] = end;
    seen[end] = stamp;
    int found = 0;
    while (size != 0) {
        const NodeIndex n = stack[--size];
        if (++found > limit) return false;
        // The links the search itself would follow from n.
        for (unsigned open = CrossableLinks(connections[n], passable, n, width); open != 0; open &= open - 1) {
            const NodeIndex m = n + offsets[std::countr_zero(open)];
            if (seen[m] == stamp) continue;
            if (m == start) return false;
            seen[m] = stamp;
            stack[size++] = m;
        }
    }
    return true;
}

} // namespace engine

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

} // namespace

bool AStar::Search(const GridGraph& graph, NodeIndex start, NodeIndex end, uint32_t tagMask,
                   std::vector<NodeIndex>& out) {
    out.clear();
    m_lastCost = 0;
    m_lastExpanded = 0;
    if (!graph.IsValid(start) || !graph.IsValid(end)) return false;
    if (!graph.Passable(start, tagMask) || !graph.Passable(end, tagMask)) return false;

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
    const uint16_t open = static_cast<uint16_t>(m_stamp), closed = static_cast<uint16_t>(m_stamp + 1);
    const int width = graph.Width();
    const int endX = graph.XOf(end), endZ = graph.ZOf(end);
    // The expansion below reads the neighbours at the steps without the table.
    static_assert(GridGraph::kDx == std::array<int, 8>{1, 0, -1, 0, 1, -1, -1, 1} &&
                  GridGraph::kDz == std::array<int, 8>{0, 1, 0, -1, 1, 1, -1, -1});
    const ptrdiff_t row = width;
    if (m_stepsWidth != width) {
        for (int d = 0; d < GridGraph::kDirections; ++d)
            m_steps[d] = {GridGraph::kDx[d] + GridGraph::kDz[d] * width, d < 4 ? kStraightCost : kDiagonalCost,
                          GridGraph::kDx[d], GridGraph::kDz[d], static_cast<uint8_t>(d ^ 2)};
        // z = n / width as (n * rowMagic) >> 33, exact for every node index below 2^21 and width
        // up to 2^12: the rounding error of the reciprocal, times n, stays below 2^33.
        static_assert(GridGraph::kMaxNodes <= int64_t{1} << 21 && GridGraph::kMaxSide <= 1 << 12);
        m_rowMagic = ((uint64_t{1} << 33) + static_cast<uint64_t>(width) - 1) / static_cast<uint64_t>(width);
        m_stepsWidth = width;
    }
    // A copy on the stack, which the stores into the node states cannot alias.
    const std::array<Step, GridGraph::kDirections> steps = m_steps;
    const uint64_t rowMagic = m_rowMagic;

    const uint32_t h0 = Octile(graph.XOf(start) - endX, graph.ZOf(start) - endZ);
    // Along any path h stays below the start's h plus the costs walked; the tie-break only
    // needs an ordering, so h is shifted down to fit its bits and capped.
    const int tieShift = std::max(0, static_cast<int>(std::bit_width(h0)) + 1 - kTieBits);
    const uint64_t tieCap = (uint64_t{1} << kTieBits) - 1;
    auto key = [&](uint32_t g, uint32_t h, NodeIndex n) {
        const uint64_t tie = std::min<uint64_t>(h >> tieShift, tieCap);
        return (uint64_t{g + h} << 32) | (tie << kNodeBits) | static_cast<uint64_t>(n);
    };

    // Local views of the graph's arrays: the stores into the node states below could otherwise
    // alias them and force reloads on every step.
    const uint8_t* const connections = graph.m_connections.data();
    NodeState* const states = m_nodes.data() + pad;
    states[start] = NodeState(open, 0, kNoDirection);

    // Two versions of the loop: when the mask allows every tag the grid holds, the tag tests
    // are left out.
    auto run = [&](auto testTags) {
        const uint64_t* const passable = decltype(testTags)::value ? graph.PassableMap(tagMask) : nullptr;
        // The open list and the stack below live in the members' storage, used through local
        // pointers and counts; room for a node's eight neighbours is made before its expansion,
        // so that a push is a store.
        size_t heapSize = 0, directSize = 0;
        auto room = [&](std::vector<uint64_t>& storage, size_t used) {
            if (storage.size() < used + GridGraph::kDirections + kHeapSlack)
                storage.resize(std::max<size_t>(2 * storage.size(), used + GridGraph::kDirections + kHeapSlack));
            return storage.data();
        };
        uint64_t* heap = room(m_open, 0);
        // Nodes reached with f equal to the f being expanded, the lowest f there is, need no
        // heap: they go on a stack and are expanded next. On open floor a search then walks
        // straight to its goal without touching the heap. (With a consistent heuristic such a
        // node's g is already the cheapest, and expanding any lowest-f node keeps the result
        // optimal.)
        uint64_t* direct = room(m_direct, 0);
        size_t heapRoom = m_open.size(), directRoom = m_direct.size();
        heap[heapSize++] = key(0, h0, start);
        uint32_t fNow = h0;
        int expanded = 0;
        // The root's key was taken but its place not closed yet: the next push fills it.
        bool vacant = false;
        for (;;) {
            NodeIndex n;
            if (directSize != 0) {
                n = static_cast<NodeIndex>(direct[--directSize]);
            } else {
                if (vacant) {
                    FillRoot(heap, heapSize);
                    vacant = false;
                }
                if (heapSize == 0) break;
                const uint64_t top = heap[0];
                vacant = true;
                n = static_cast<NodeIndex>(top & kNodeMask);
                fNow = static_cast<uint32_t>(top >> 32);
            }
            NodeState& ns = states[n];
            if (ns.Stamp() == closed) continue; // a stale entry: the node was reached more cheaply
            ns.Close();
            ++expanded;
            if (n == end) {
                m_lastExpanded = expanded;
                return true;
            }
            if (expanded == m_pocketCheckAt && EndEnclosed(graph, start, end, tagMask, m_pocketCheckAt / 2)) {
                m_lastExpanded = expanded;
                return false;
            }

            const int z = static_cast<int>((static_cast<uint64_t>(n) * rowMagic) >> 33), x = n - z * width;
            const uint32_t g = ns.G();
            unsigned links = connections[n];
            if constexpr (decltype(testTags)::value) links = CrossableLinks(links, passable, n, width);
            // The parent is closed: its link is left out at once.
            links &= ~(1u << ns.Back());
            if (heapSize + GridGraph::kDirections + kHeapSlack > heapRoom) {
                heap = room(m_open, heapSize);
                heapRoom = m_open.size();
            }
            if (directSize + GridGraph::kDirections > directRoom) {
                direct = room(m_direct, directSize);
                directRoom = m_direct.size();
            }
            // First the directions whose node this expansion improves, found without a branch:
            // whether a neighbour is new, closed or reached more cheaply before follows the
            // layout of the walls and would be guessed wrong again and again. They are queued
            // in the order of their directions, as one loop over the links would queue them.
            // The neighbours are read at fixed places from the node's own and a row away, so
            // that no step is fetched for the test.
            const NodeState* const at = states + n;
            const NodeState* const up = at + row;
            const NodeState* const down = at - row;
            const uint64_t straightBar = NodeState(open, g + kStraightCost, 0).Bits();
            const uint64_t diagonalBar = NodeState(open, g + kDiagonalCost, 0).Bits();
            auto improves = [](const NodeState& s, uint64_t bar, int d) { return (s.Bits() < bar ? 1u : 0u) << d; };
            unsigned better = improves(at[1], straightBar, 0) | improves(up[0], straightBar, 1) |
                              improves(at[-1], straightBar, 2) | improves(down[0], straightBar, 3) |
                              improves(up[1], diagonalBar, 4) | improves(up[-1], diagonalBar, 5) |
                              improves(down[-1], diagonalBar, 6) | improves(down[1], diagonalBar, 7);
            for (better &= links; better != 0; better &= better - 1) {
                const Step& step = steps[std::countr_zero(better)];
                const NodeIndex m = n + step.offset;
                const uint32_t ng = g + step.cost;
                const int mx = x + step.dx, mz = z + step.dz;
                states[m] = NodeState(open, ng, step.back);
                const uint32_t h = Octile(mx - endX, mz - endZ);
                if (ng + h == fNow) {
                    direct[directSize++] = static_cast<uint64_t>(m);
                } else if (vacant) {
                    ReplaceRoot(heap, heapSize, key(ng, h, m));
                    vacant = false;
                } else {
                    SiftUp(heap, heapSize++, key(ng, h, m));
                }
            }
        }
        m_lastExpanded = expanded;
        return false;
    };
    const uint32_t used = graph.UsedTags();
    const bool reached = (tagMask & used) == used ? run(std::false_type{}) : run(std::true_type{});

    if (!reached) return false;
    m_lastCost = states[end].G();
    TracePath(states, end, steps, out);
    return true;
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

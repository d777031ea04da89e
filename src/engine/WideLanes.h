#pragma once
// Eight floats side by side and the few operations the engine's hot loops make on them: the one
// place in the code base that names an instruction set. Callers write their algorithm once on
// these operations; each is defined below for 256-bit vectors (AVX2), for two 128-bit halves
// (SSE2, every x86-64) and in plain C++ (anything else, or where ENGINE_PLAIN_LANES is defined
// before the include, as a test does), with the same answer lane by lane, NaNs included. Each
// form has a namespace of its own, so that the forms can meet in one program. Used where a
// benchmark shows it pays: the spatial hash tests a block of eight filed bounds at once and
// writes out the places of those that pass without a branch on each (physics_step: that write
// alone takes the step with 30 characters from about 16.3 to 13.8 us, 113.6k to 105.5k
// instructions, with 1,170 branches guessed wrong instead of 470).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__AVX2__) && !defined(ENGINE_PLAIN_LANES)
#define ENGINE_LANES_AVX
#include <immintrin.h>
#elif defined(__SSE2__) && !defined(ENGINE_PLAIN_LANES)
#define ENGINE_LANES_SSE2
#include <emmintrin.h>
#endif

namespace engine::lanes {

constexpr int kWidth = 8;
// Every lane of a Bits answer.
constexpr uint32_t kAllLanes = (1u << kWidth) - 1;

// For each set of n lanes (bit i for lane i), its lanes in order, then n zeros.
template <int kLanes> constexpr std::array<std::array<uint8_t, kLanes>, (1u << kLanes)> SetLaneOrder() {
    std::array<std::array<uint8_t, kLanes>, (1u << kLanes)> order{};
    for (uint32_t set = 0; set < order.size(); ++set)
        for (uint32_t lane = 0, at = 0; lane < kLanes; ++lane)
            if (set & (1u << lane)) order[set][at++] = static_cast<uint8_t>(lane);
    return order;
}

#if defined(ENGINE_LANES_AVX)
inline namespace avx {

struct Floats {
    __m256 v;
};
struct Mask {
    __m256 v;
};
// From 32-byte aligned memory.
inline Floats Load(const float* aligned) { return {_mm256_load_ps(aligned)}; }
inline Floats Splat(float f) { return {_mm256_set1_ps(f)}; }
inline Mask Less(Floats a, Floats b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_LT_OQ)}; }
inline Mask Greater(Floats a, Floats b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_GT_OQ)}; }
inline Mask NotGreaterOrEqual(Floats a, Floats b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_NGE_UQ)}; }
inline Mask NotLessOrEqual(Floats a, Floats b) { return {_mm256_cmp_ps(a.v, b.v, _CMP_NLE_UQ)}; }
inline Mask operator|(Mask a, Mask b) { return {_mm256_or_ps(a.v, b.v)}; }
inline uint32_t Bits(Mask m) { return static_cast<uint32_t>(_mm256_movemask_ps(m.v)); }
// Writes first + i for each lane i of the set (a Bits answer), in lane order, into out, and
// returns how many there are; out has room for kWidth, every place of which may be written.
inline uint32_t StoreSetLaneIndices(uint32_t set, uint32_t first, uint32_t* out) {
    alignas(8) static constexpr auto kOrder = SetLaneOrder<8>();
    const __m256i order = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(kOrder[set].data())));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(first)), order));
    return static_cast<uint32_t>(std::popcount(set));
}
} // namespace avx

#elif defined(ENGINE_LANES_SSE2)
inline namespace sse2 {

struct Floats {
    __m128 lo, hi;
};
struct Mask {
    __m128 lo, hi;
};
inline Floats Load(const float* aligned) { return {_mm_load_ps(aligned), _mm_load_ps(aligned + 4)}; }
inline Floats Splat(float f) { return {_mm_set1_ps(f), _mm_set1_ps(f)}; }
inline Mask Less(Floats a, Floats b) { return {_mm_cmplt_ps(a.lo, b.lo), _mm_cmplt_ps(a.hi, b.hi)}; }
inline Mask Greater(Floats a, Floats b) { return {_mm_cmpgt_ps(a.lo, b.lo), _mm_cmpgt_ps(a.hi, b.hi)}; }
inline Mask NotGreaterOrEqual(Floats a, Floats b) { return {_mm_cmpnge_ps(a.lo, b.lo), _mm_cmpnge_ps(a.hi, b.hi)}; }
inline Mask NotLessOrEqual(Floats a, Floats b) { return {_mm_cmpnle_ps(a.lo, b.lo), _mm_cmpnle_ps(a.hi, b.hi)}; }
inline Mask operator|(Mask a, Mask b) { return {_mm_or_ps(a.lo, b.lo), _mm_or_ps(a.hi, b.hi)}; }
inline uint32_t Bits(Mask m) {
    return static_cast<uint32_t>(_mm_movemask_ps(m.lo)) | (static_cast<uint32_t>(_mm_movemask_ps(m.hi)) << 4);
}
// A half at a time: each half's lanes, then the next half's from where those end.
inline uint32_t StoreSetLaneIndices(uint32_t set, uint32_t first, uint32_t* out) {
    alignas(16) static constexpr auto kOrder = [] {
        std::array<std::array<uint32_t, 4>, 16> wide{};
        const auto order = SetLaneOrder<4>();
        for (size_t i = 0; i < order.size(); ++i)
            for (size_t k = 0; k < 4; ++k) wide[i][k] = order[i][k];
        return wide;
    }();
    const uint32_t low = set & 15u, high = (set >> 4) & 15u;
    const __m128i base = _mm_set1_epi32(static_cast<int>(first));
    const uint32_t lowCount = static_cast<uint32_t>(std::popcount(low));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_add_epi32(base, _mm_load_si128(reinterpret_cast<const __m128i*>(kOrder[low].data()))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + lowCount),
                     _mm_add_epi32(_mm_add_epi32(base, _mm_set1_epi32(4)),
                                   _mm_load_si128(reinterpret_cast<const __m128i*>(kOrder[high].data()))));
    return lowCount + static_cast<uint32_t>(std::popcount(high));
}
} // namespace sse2

#else
inline namespace plain {

struct Floats {
    float f[kWidth];
};
struct Mask {
    bool b[kWidth];
};
template <class Op> Mask Each(Floats a, Floats b, Op op) {
    Mask m;
    for (int i = 0; i < kWidth; ++i) m.b[i] = op(a.f[i], b.f[i]);
    return m;
}
inline Floats Load(const float* aligned) {
    Floats r;
    for (int i = 0; i < kWidth; ++i) r.f[i] = aligned[i];
    return r;
}
inline Floats Splat(float f) {
    Floats r;
    for (float& x : r.f) x = f;
    return r;
}
inline Mask Less(Floats a, Floats b) {
    return Each(a, b, [](float x, float y) { return x < y; });
}
inline Mask Greater(Floats a, Floats b) {
    return Each(a, b, [](float x, float y) { return x > y; });
}
inline Mask NotGreaterOrEqual(Floats a, Floats b) {
    return Each(a, b, [](float x, float y) { return !(x >= y); });
}
inline Mask NotLessOrEqual(Floats a, Floats b) {
    return Each(a, b, [](float x, float y) { return !(x <= y); });
}
inline Mask operator|(Mask a, Mask b) {
    Mask m;
    for (int i = 0; i < kWidth; ++i) m.b[i] = a.b[i] || b.b[i];
    return m;
}
inline uint32_t Bits(Mask m) {
    uint32_t bits = 0;
    for (int i = 0; i < kWidth; ++i) bits |= static_cast<uint32_t>(m.b[i]) << i;
    return bits;
}
// Every lane's index is written, and the count moves on past those of the set.
inline uint32_t StoreSetLaneIndices(uint32_t set, uint32_t first, uint32_t* out) {
    uint32_t count = 0;
    for (uint32_t i = 0; i < kWidth; ++i) {
        out[count] = first + i;
        count += (set >> i) & 1u;
    }
    return count;
}
} // namespace plain

#endif

// Whether lane i of a Bits answer is set.
inline bool Lane(uint32_t bits, int i) { return (bits >> i) & 1u; }

} // namespace engine::lanes

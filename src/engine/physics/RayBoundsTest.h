#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/SpatialHash.h"

namespace engine {

// A ray's quick test against the filed bounding boxes (padded, so rounding never drops a hit):
// whether it passes through one within a distance.
class RayBoundsTest {
public:
    [[gnu::always_inline]] RayBoundsTest(Vector3 origin, Vector3 direction, float maxDistance) {
        // Per axis: the inverse direction, and the box around the whole ray, padded like the
        // filed bounds, for a first quick look. An endless ray's far end is the origin moved by
        // an infinite multiple of the direction: the infinity of the direction's sign.
#if defined(__SSE2__)
        alignas(16) static constexpr uint32_t kMagnitude[4] = {0x7fffffffu, 0x7fffffffu, 0x7fffffffu, 0x7fffffffu};
        const __m128 o = _mm_setr_ps(origin.x, origin.y, origin.z, 0.0f);
        const __m128 d = _mm_setr_ps(direction.x, direction.y, direction.z, 0.0f);
        const __m128 parallel = _mm_cmpeq_ps(d, _mm_setzero_ps());
        const __m128 inverse = _mm_or_ps(_mm_and_ps(parallel, _mm_set1_ps(INFINITY)),
                                         _mm_andnot_ps(parallel, _mm_div_ps(_mm_set1_ps(1.0f), d)));
        const __m128 end =
            _mm_or_ps(_mm_and_ps(parallel, o), _mm_andnot_ps(parallel, _mm_add_ps(o, _mm_mul_ps(d, _mm_set1_ps(maxDistance)))));
        const __m128 magnitude = _mm_load_ps(reinterpret_cast<const float*>(kMagnitude));
        const __m128 pad = _mm_add_ps(_mm_set1_ps(1e-4f),
                                      _mm_mul_ps(_mm_set1_ps(1e-5f), _mm_max_ps(_mm_and_ps(end, magnitude), _mm_and_ps(o, magnitude))));
        m_lo4 = _mm_sub_ps(_mm_min_ps(end, o), pad);
        m_hi4 = _mm_add_ps(_mm_max_ps(end, o), pad);
        m_origin4 = o;
        m_inverse4 = inverse;
        // The fourth lane stands apart like a parallel axis, and its tests are left out.
        m_parallel4 = _mm_or_ps(parallel, _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1)));
#else
        m_axes = InTurn(origin, direction, maxDistance);
#endif
    }
    // For an entry's bounds: with SSE2 the four floats after their corners are read too.
    [[gnu::always_inline]] bool Passes(const SpatialHash::Entry& e, float maxDistance) const {
#if defined(__SSE2__)
        // PassesInTurn on all three axes at once, with one branch: which side or axis misses
        // varies from entry to entry, so branches on each would mostly guess wrong. Each min and
        // max keeps the operand order of the one it stands for, so a NaN falls through the same
        // way; the distances meet only in the last comparison, which no signed zero changes; and
        // once past on one axis they stay past, so testing every axis gives the same answer.
        alignas(16) static constexpr uint32_t kXyz[4] = {~0u, ~0u, ~0u, 0u};
        const __m128 lo = _mm_loadu_ps(&e.bounds.min.x);
        // The key's bits in the last lane would be a subnormal float, slow to work with.
        const __m128 hi = _mm_and_ps(_mm_loadu_ps(&e.bounds.max.x), _mm_load_ps(reinterpret_cast<const float*>(kXyz)));
        const __m128 missed = _mm_or_ps(_mm_cmplt_ps(hi, m_lo4), _mm_cmpgt_ps(lo, m_hi4));
        const __m128 outside =
            _mm_and_ps(m_parallel4, _mm_or_ps(_mm_cmpnge_ps(m_origin4, lo), _mm_cmpnle_ps(m_origin4, hi)));
        const __m128 a = _mm_mul_ps(_mm_sub_ps(lo, m_origin4), m_inverse4);
        const __m128 c = _mm_mul_ps(_mm_sub_ps(hi, m_origin4), m_inverse4);
        const __m128 near = _mm_andnot_ps(m_parallel4, _mm_min_ps(c, a));
        const __m128 far =
            _mm_or_ps(_mm_and_ps(m_parallel4, _mm_set1_ps(INFINITY)), _mm_andnot_ps(m_parallel4, _mm_max_ps(a, c)));
        __m128 t0 = _mm_max_ps(near, _mm_setzero_ps()), t1 = _mm_min_ps(far, _mm_set1_ps(maxDistance));
        t0 = _mm_max_ps(t0, _mm_shuffle_ps(t0, t0, _MM_SHUFFLE(1, 0, 3, 2)));
        t1 = _mm_min_ps(t1, _mm_shuffle_ps(t1, t1, _MM_SHUFFLE(1, 0, 3, 2)));
        t0 = _mm_max_ps(t0, _mm_shuffle_ps(t0, t0, _MM_SHUFFLE(2, 3, 0, 1)));
        t1 = _mm_min_ps(t1, _mm_shuffle_ps(t1, t1, _MM_SHUFFLE(2, 3, 0, 1)));
        const int fails = _mm_movemask_ps(_mm_or_ps(_mm_or_ps(missed, outside), _mm_cmpnle_ps(t0, t1)));
        return (fails & 7) == 0;
#else
        return m_axes.Passes(e.bounds, maxDistance);
#endif
    }
    // The box around the ray that Passes tests first.
    Bounds box() const {
#if defined(__SSE2__)
        alignas(16) float lo[4], hi[4];
        _mm_store_ps(lo, m_lo4);
        _mm_store_ps(hi, m_hi4);
        return {{lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]}};
#else
        return {m_axes.lo, m_axes.hi};
#endif
    }

    // The same test in plain arithmetic, an axis at a time, each stopping it once it fails.
    static bool PassesInTurn(Vector3 origin, Vector3 direction, float rayDistance, const Bounds& b, float maxDistance) {
        return InTurn(origin, direction, rayDistance).Passes(b, maxDistance);
    }
    static Bounds BoxInTurn(Vector3 origin, Vector3 direction, float rayDistance) {
        const Axes axes = InTurn(origin, direction, rayDistance);
        return {axes.lo, axes.hi};
    }

private:
    struct Axes {
        Vector3 origin, inverse, lo, hi;
        bool parallel[3];
        bool Passes(const Bounds& b, float maxDistance) const {
            if ((b.max.x < lo.x) | (b.min.x > hi.x) | (b.max.z < lo.z) | (b.min.z > hi.z) | (b.max.y < lo.y) |
                (b.min.y > hi.y))
                return false;
            float t0 = 0, t1 = maxDistance;
            return Axis(b.min.x, b.max.x, origin.x, inverse.x, parallel[0], t0, t1) &&
                   Axis(b.min.z, b.max.z, origin.z, inverse.z, parallel[2], t0, t1) &&
                   Axis(b.min.y, b.max.y, origin.y, inverse.y, parallel[1], t0, t1);
        }
        static bool Axis(float lo, float hi, float o, float inverse, bool parallel, float& t0, float& t1) {
            if (parallel) return o >= lo && o <= hi;
            float a = (lo - o) * inverse, c = (hi - o) * inverse;
            if (a > c) std::swap(a, c);
            t0 = std::max(t0, a);
            t1 = std::min(t1, c);
            return t0 <= t1;
        }
    };
    static Axes InTurn(Vector3 origin, Vector3 direction, float maxDistance) {
        Axes axes{};
        axes.origin = origin;
        const bool endless = std::isinf(maxDistance);
        auto axis = [&](float o, float d, float& inv, bool& parallel, float& lo, float& hi) {
            parallel = d == 0.0f;
            inv = parallel ? INFINITY : 1.0f / d;
            const float end = parallel ? o : (endless ? (d > 0 ? INFINITY : -INFINITY) : o + d * maxDistance);
            const float pad = 1e-4f + 1e-5f * std::max(std::fabs(o), std::fabs(end));
            lo = std::min(o, end) - pad;
            hi = std::max(o, end) + pad;
        };
        axis(origin.x, direction.x, axes.inverse.x, axes.parallel[0], axes.lo.x, axes.hi.x);
        axis(origin.y, direction.y, axes.inverse.y, axes.parallel[1], axes.lo.y, axes.hi.y);
        axis(origin.z, direction.z, axes.inverse.z, axes.parallel[2], axes.lo.z, axes.hi.z);
        return axes;
    }

#if defined(__SSE2__)
    __m128 m_origin4, m_inverse4, m_lo4, m_hi4, m_parallel4;
#else
    Axes m_axes;
#endif
};

} // namespace engine

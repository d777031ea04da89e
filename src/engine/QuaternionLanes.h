#pragma once
#include <cmath>
#include <cstring>
#include <immintrin.h>

#include "engine/Math.h"

// A rotation's four parts side by side in one vector register: a division of all of them by one
// number is then one division, with the bits each division gives on its own. Each half is moved
// whole, as the calling convention hands the parts over in pairs, so that nothing goes through
// the stack or the general registers; a rotation stored whole can be read back at once, in
// halves or in parts.
namespace engine::QuaternionLanes {

using Floats = float __attribute__((vector_size(16)));
using Pair = float __attribute__((vector_size(8)));

[[gnu::always_inline]] inline Floats Of(const Quaternion& q) {
    Pair lo, hi;
    std::memcpy(&lo, &q.x, sizeof lo);
    std::memcpy(&hi, &q.z, sizeof hi);
    return __builtin_shufflevector(lo, hi, 0, 1, 2, 3);
}
[[gnu::always_inline]] inline Quaternion ToQuaternion(Floats v) {
    const Pair lo = __builtin_shufflevector(v, v, 0, 1), hi = __builtin_shufflevector(v, v, 2, 3);
    Quaternion q;
    std::memcpy(&q.x, &lo, sizeof lo);
    std::memcpy(&q.z, &hi, sizeof hi);
    return q;
}
[[gnu::always_inline]] inline void Store(Quaternion& to, Floats v) { std::memcpy(static_cast<void*>(&to), &v, sizeof v); }
// A stored rotation read whole.
[[gnu::always_inline]] inline Floats Load(const Quaternion& from) {
    Floats v;
    std::memcpy(&v, &from, sizeof v);
    return v;
}
// The sum of the four parts from the first on, as Quaternion::Dot adds them. The running sum is
// the first operand of each addition, as in the scalar code: where two NaNs meet, the one it
// gives back is the same (a plain sum of the lanes leaves the order to the compiler).
[[gnu::always_inline]] inline float Sum(Floats p) {
    __m128 s = _mm_add_ss(p, _mm_shuffle_ps(p, p, 0x55));
    s = _mm_add_ss(s, _mm_movehl_ps(p, p));
    s = _mm_add_ss(s, _mm_shuffle_ps(p, p, 0xff));
    return _mm_cvtss_f32(s);
}
// Quaternion::Normalized.
[[gnu::always_inline]] inline Floats Normalized(Floats q) {
    const float m = std::sqrt(Sum(q * q));
    // The division is made either way (its lanes raise nothing), so the identity is chosen lane
    // by lane in the register rather than by a jump over it.
    const Floats n = q / m;
    const Floats identity = {0, 0, 0, 1};
    return Floats{m, m, m, m} < kEpsilon ? identity : n;
}

} // namespace engine::QuaternionLanes

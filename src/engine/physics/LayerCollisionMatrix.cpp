/*
 * Keeps one 32-bit row per layer, where bit b of row a says whether the two layers touch.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <bit>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {
bool Valid(int layer) { return layer >= 0 && layer < 32; }
} // namespace

void LayerCollisionMatrix::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) {
        Log::Error("A layer must be between 0 and 31: " + std::to_string(Valid(a) ? b : a));
        return;
    }
    // Both rows change together to stay symmetric: ignoring 3 and 5 clears bit 5 of row 3 and bit
    // 3 of row 5.
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        m_rows[a] &= ~bitB;
        m_rows[b] &= ~bitA;
    } else {
        m_rows[a] |= bitB;
        m_rows[b] |= bitA;
    }
}

bool LayerCollisionMatrix::GetIgnoreLayerCollision(int a, int b) const {
    // An invalid layer reads as not ignored.
    if (!Valid(a) || !Valid(b)) return false;
    return !Collides(a, b);
}

int32_t LayerCollisionMatrix::CollisionMask(int layer) const {
    if (!Valid(layer)) return 0;
    return std::bit_cast<int32_t>(m_rows[layer]);
}

} // namespace engine

#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Which pairs of layers (0..31) touch: controller moves and trigger contacts between colliders
// whose layers do not are ignored. Every pair touches until told otherwise. Queries are filtered
// by their own layer masks, not by this.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { m_rows.fill(0xffffffffu); }

    // Symmetric; a layer outside 0..31 is refused with a log line.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool Collides(int a, int b) const {
        return (m_rows[static_cast<uint32_t>(a) & 31u] >> (static_cast<uint32_t>(b) & 31u)) & 1u;
    }
    // The layers that touch the given one, as a layer mask.
    int32_t CollisionMask(int layer) const;
    void Reset() { m_rows.fill(0xffffffffu); }

private:
    std::array<uint32_t, 32> m_rows;
};

} // namespace engine

#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ITransformWatcher.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/Shape.h"

namespace engine {
class GameObject;
class GroundCollider;
class Transform;
} // namespace engine

namespace GameLogic {

// The grounds of a room's layout, to answer the monsters' test for ground below a step without
// a ray where one of them is known to be there. The answer is the straight-down ray's own
// arithmetic on the same shape, so where it says yes the ray would hit; elsewhere the caller
// casts the ray. The shapes are read again after any of the grounds' transforms changed.
class GroundFootprints final : private engine::ITransformWatcher {
public:
    GroundFootprints() = default;
    GroundFootprints(const GroundFootprints&) = delete;
    GroundFootprints& operator=(const GroundFootprints&) = delete;
    ~GroundFootprints() { Clear(); }

    // The ground colliders below the root (its sizes already set), instead of any before.
    void Watch(engine::GameObject* root);
    void Clear();
    // A straight-down ray of any length from the point, on the ground layer, surely hits.
    bool SurelyAbove(engine::Vector3 point, int32_t layerMask) const;

private:
    void OnTransformChanged() override { m_stale = true; }
    void ReadShapes() const;

    struct Entry {
        engine::Ref<engine::GroundCollider> collider;
        std::weak_ptr<engine::Transform> transform;
        engine::Shape shape;
    };
    mutable std::vector<Entry> m_entries;
    mutable bool m_stale = true;
};

// Inline: asked before every step of every monster.
inline bool GroundFootprints::SurelyAbove(engine::Vector3 point, int32_t layerMask) const {
    // Kept clear of the edges and of the surface, where the world's filed bounds (rounded apart
    // from the shape) decide, so that a yes is one the ray gives as well.
    constexpr float kMargin = 1e-3f;
    if (m_stale) ReadShapes();
    for (const Entry& entry : m_entries) {
        const engine::GroundCollider* ground = entry.collider.Get();
        if (!ground || !ground->inWorld() || ground->isTrigger() || !((layerMask >> (ground->layer() & 31)) & 1))
            continue;
        // The straight-down ray's test on a box: within its footprint, from above its top.
        const engine::Shape& s = entry.shape;
        if (s.kind != engine::ShapeKind::Box) continue;
        const engine::Vector3 local = s.ToLocal(point);
        if (std::fabs(local.x) <= s.halfExtents.x - kMargin && std::fabs(local.z) <= s.halfExtents.z - kMargin &&
            local.y - s.halfExtents.y >= kMargin)
            return true;
    }
    return false;
}

} // namespace GameLogic

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ITransformWatcher.h"
#include "engine/Math.h"
#include "engine/Ref.h"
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

} // namespace GameLogic

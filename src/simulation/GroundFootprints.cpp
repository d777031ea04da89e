#include "simulation/GroundFootprints.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/GroundCollider.h"

namespace GameLogic {
namespace {

// Kept clear of the edges and of the surface, where the world's filed bounds (rounded apart
// from the shape) decide, so that a yes is one the ray gives as well.
constexpr float kMargin = 1e-3f;

} // namespace

void GroundFootprints::Watch(engine::GameObject* root) {
    Clear();
    if (!root) return;
    for (engine::GroundCollider* ground : root->GetComponentsInChildren<engine::GroundCollider>(true)) {
        engine::Transform* tm = ground->transform();
        if (!tm) continue;
        tm->AddWatcher(this);
        m_entries.push_back({engine::Ref<engine::GroundCollider>(ground), engine::Ref<engine::Transform>(tm).Weak(), {}});
    }
    m_stale = true;
}

void GroundFootprints::Clear() {
    for (const Entry& entry : m_entries)
        if (const std::shared_ptr<engine::Transform> tm = entry.transform.lock()) tm->RemoveWatcher(this);
    m_entries.clear();
}

void GroundFootprints::ReadShapes() const {
    for (Entry& entry : m_entries)
        if (const engine::GroundCollider* ground = entry.collider.Get()) entry.shape = ground->WorldShape();
    m_stale = false;
}

bool GroundFootprints::SurelyAbove(engine::Vector3 point, int32_t layerMask) const {
    if (m_stale) ReadShapes();
    for (const Entry& entry : m_entries) {
        const engine::GroundCollider* ground = entry.collider.Get();
        if (!ground || !ground->inWorld() || ground->isTrigger() || !((layerMask >> (ground->layer() & 31)) & 1)) continue;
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

/*
 * Tracks the ground colliders below a root object and caches their world shapes. Watch registers
 * this object on their transforms and marks the cache stale; ReadShapes fills it.
 */
#include "simulation/room/GroundFootprints.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/GroundCollider.h"

namespace GameLogic {
void GroundFootprints::Watch(engine::GameObject* root) {
    // Unregisters from the previous root first; a null root therefore just ends the watching.
    Clear();
    if (!root) return;
    for (engine::GroundCollider* ground : root->GetComponentsInChildren<engine::GroundCollider>(true)) {
        engine::Transform* tm = ground->transform();
        if (!tm) continue;
        tm->AddWatcher(this);
        m_entries.push_back(
            {engine::Ref<engine::GroundCollider>(ground), engine::Ref<engine::Transform>(tm).Weak(), {}});
    }
    m_stale = true;
}

void GroundFootprints::Clear() {
    // Watchers are removed before the entries go, as these hold the only links to the transforms;
    // one already destroyed is skipped.
    for (const Entry& entry : m_entries)
        if (const std::shared_ptr<engine::Transform> tm = entry.transform.lock()) tm->RemoveWatcher(this);
    m_entries.clear();
}

void GroundFootprints::ReadShapes() const {
    // An entry whose collider is gone keeps its last shape.
    for (Entry& entry : m_entries)
        if (const engine::GroundCollider* ground = entry.collider.Get()) entry.shape = ground->WorldShape();
    m_stale = false;
}

} // namespace GameLogic

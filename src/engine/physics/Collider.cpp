#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    PhysicsWorld* w = m_world;
    // Re-entered with the new role: its contacts start afresh.
    if (w) w->Remove(*this);
    m_isTrigger = trigger;
    if (w) w->Add(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Rigidbody* body : gameObject()->GetComponents<Rigidbody>())
        if (body->IsActiveAndEnabled()) return body;
    return nullptr;
}

int Collider::layer() const { return gameObject()->layer(); }
const std::string& Collider::tag() const { return gameObject()->tag(); }
bool Collider::CompareTag(std::string_view tag) const { return gameObject()->CompareTag(tag); }

void Collider::ShapeChanged() {
    if (m_world) m_world->MarkDirty(*this);
}

void Collider::OnTransformChanged() {
    if (m_world) m_world->MarkDirty(*this);
}

void Collider::LayerChanged() {
    if (m_world) m_world->LayerChanged(*this);
}

void Collider::OnEnable() {
    Engine* engine = Engine::Current();
    if (!engine || m_world) return;
    // The world refiles it at its next query after any change: the first change since it was
    // last refiled is all it needs to hear of.
    HoldNotes(true);
    engine->Physics().Add(*this);
    transform()->AddWatcher(this);
}

void Collider::OnDisable() {
    if (!m_world) return;
    transform()->RemoveWatcher(this);
    m_world->Remove(*this);
}

} // namespace engine

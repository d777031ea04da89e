/*
 * Joins the running engine's physics world on enable, unless already in one, and leaves it on
 * disable.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::OnEnable() {
    if (Engine* e = Engine::Current(); e && !m_world) e->Physics().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (m_world) m_world->RemoveBody(*this);
    // A move still pending here would otherwise be carried out after a later enable.
    m_target.reset();
}

} // namespace engine

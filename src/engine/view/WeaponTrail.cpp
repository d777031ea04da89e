#include "engine/view/WeaponTrail.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void WeaponTrail::Setup(Transform* meshRoot) {
    DestroyMesh();
    GameObject* self = gameObject();
    if (!self) return;
    Transform* parent = meshRoot ? meshRoot : self->transform()->parent();
    GameObject* mesh = GameObject::Create(self->name() + "_TrailMesh", parent);
    mesh->SetLayer(self->layer());
    m_mesh = mesh;
}

void WeaponTrail::DestroyMesh() {
    if (GameObject* mesh = m_mesh.Get()) GameObject::Destroy(mesh);
    m_mesh.Reset();
}

void WeaponTrail::Activate() {
    if (GameObject* go = gameObject(); go && !go->activeSelf()) go->SetActive(true);
    m_emitting = true;
    m_fadeLeft = m_fadeTotal = 0;
}

void WeaponTrail::Deactivate() {
    m_emitting = false;
    m_fadeLeft = m_fadeTotal = 0;
}

void WeaponTrail::StopSmoothly(float seconds) {
    if (!active()) return;
    m_emitting = false;
    if (!(seconds > 0)) {
        Deactivate();
        return;
    }
    m_fadeTotal = m_fadeLeft = seconds;
}

void WeaponTrail::Reset() { Deactivate(); }

float WeaponTrail::alpha() const {
    if (m_emitting) return 1;
    return m_fadeTotal > 0 ? m_fadeLeft / m_fadeTotal : 0;
}

void WeaponTrail::Update() {
    if (m_emitting || m_fadeLeft <= 0) return;
    m_fadeLeft -= Time::deltaTime();
    if (m_fadeLeft <= 0) Deactivate();
}

} // namespace engine

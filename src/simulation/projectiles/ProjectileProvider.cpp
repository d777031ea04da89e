#include "simulation/projectiles/ProjectileProvider.h"

#include <string>

#include "app/context/Binder.h"
#include "engine/GameObject.h"
#include "simulation/projectiles/ProjectileInstance.h"

namespace GameLogic {
namespace {

// A destroyed shot's scene object may be gone already: it is not touched.
engine::GameObject* ObjectOf(ProjectileInstance* instance) {
    return instance && !instance->IsDestroyed() ? instance->gameObject() : nullptr;
}

} // namespace

ProjectileProvider::ProjectileProvider(int layer)
    : m_gop(std::string(), App::Binder::PersistentObjectRootTm(), layer) {}

std::shared_ptr<ProjectileInstance> ProjectileProvider::instantiate() {
    std::shared_ptr<engine::GameObject> object = m_gop.instantiate();
    if (!object) return nullptr;
    object->SetName("Projectile_" + std::to_string(sm_spawnCounter++));
    // Without the run's persistent root the shots are kept as roots of their own.
    if (!object->transform()->parent()) engine::GameObject::DontDestroyOnLoad(object.get());
    auto* instance = object->AddComponent<ProjectileInstance>();
    object->SetActive(false);
    return std::static_pointer_cast<ProjectileInstance>(instance->shared_from_this());
}

void ProjectileProvider::onReset() { m_gop.onReset(); }

void ProjectileProvider::onReturn(ProjectileInstance* instance) { m_gop.onReturn(ObjectOf(instance)); }

void ProjectileProvider::onDestroy(ProjectileInstance* instance) { m_gop.onDestroy(ObjectOf(instance)); }

} // namespace GameLogic

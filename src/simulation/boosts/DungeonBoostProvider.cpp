#include "simulation/boosts/DungeonBoostProvider.h"

#include <string>

#include "app/context/Binder.h"
#include "engine/GameObject.h"
#include "simulation/boosts/DungeonBoost.h"

namespace GameLogic {
namespace {

engine::GameObject* BoxObject(IDungeonBoost* instance) {
    auto* box = dynamic_cast<DungeonBoost*>(instance);
    return box ? box->gameObject() : nullptr;
}

} // namespace

DungeonBoostProvider::DungeonBoostProvider(int layer)
    : m_sceneObjectProvider(std::string(), App::Binder::PersistentObjectRootTm(), layer) {}

std::shared_ptr<IDungeonBoost> DungeonBoostProvider::instantiate() {
    std::shared_ptr<engine::GameObject> object = m_sceneObjectProvider.instantiate();
    if (!object) return nullptr;
    object->SetName("DungeonBoost_" + std::to_string(sm_spawnCounter++));
    // Pooled boxes outlive the room scenes; without the run's persistent root they are kept as
    // roots of their own.
    if (!object->transform()->parent()) engine::GameObject::DontDestroyOnLoad(object.get());
    DungeonBoost* box = object->AddComponent<DungeonBoost>();
    object->SetActive(false);
    // The pool's handle shares ownership of the component the object holds.
    for (const std::shared_ptr<engine::Component>& component : object->components())
        if (component.get() == box) return std::shared_ptr<IDungeonBoost>(component, static_cast<IDungeonBoost*>(box));
    return nullptr;
}

void DungeonBoostProvider::onReset() { m_sceneObjectProvider.onReset(); }

void DungeonBoostProvider::onReturn(IDungeonBoost* instance) { m_sceneObjectProvider.onReturn(BoxObject(instance)); }

void DungeonBoostProvider::onDestroy(IDungeonBoost* instance) { m_sceneObjectProvider.onDestroy(BoxObject(instance)); }

} // namespace GameLogic

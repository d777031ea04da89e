#include "foundation/SceneObjectProvider.h"

#include "engine/Log.h"
#include "engine/Templates.h"

namespace App {

SceneObjectProvider::SceneObjectProvider(std::string resourceName, engine::Transform* objectPoolParentTm, int layer)
    : m_resourceName(std::move(resourceName)), m_layer(layer), m_objectPoolParentTm(objectPoolParentTm) {}

std::shared_ptr<engine::GameObject> SceneObjectProvider::instantiate() {
    if (!m_prototype && !m_resourceName.empty()) {
        if (engine::Templates::Has(m_resourceName)) m_prototype = Prototype{};
        else engine::Log::Error("Cannot load scene object template: '" + m_resourceName + "'");
    }
    engine::GameObject* go = m_prototype ? engine::Templates::Instantiate(m_resourceName, nullptr) : nullptr;
    if (go && !m_prototype->measured) {
        // The factory's fresh output is the template's own placement.
        m_prototype->measured = true;
        m_prototype->localScale = go->transform()->localScale();
        m_prototype->localRotation = go->transform()->localRotation();
    }
    if (!go) go = engine::GameObject::Create();
    if (!go) return nullptr;
    go->transform()->SetParent(m_objectPoolParentTm.Get(), true);
    if (m_layer != -1) go->SetLayer(m_layer);
    go->SetName(m_resourceName + "_" + std::to_string(m_runningNumber++));
    return std::static_pointer_cast<engine::GameObject>(go->shared_from_this());
}

void SceneObjectProvider::onReset() { m_prototype.reset(); }

void SceneObjectProvider::onReturn(engine::GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    engine::Transform* tm = object->transform();
    tm->SetParent(m_objectPoolParentTm.Get(), true);
    tm->SetLocalPosition(engine::Vector3{0, 0, 0});
    const bool known = m_prototype && m_prototype->measured;
    tm->SetLocalScale(known ? m_prototype->localScale : engine::Vector3::One());
    tm->SetLocalRotation(known ? m_prototype->localRotation : engine::Quaternion{});
    object->SetTag("Untagged");
    object->SetActive(false);
}

void SceneObjectProvider::onDestroy(engine::GameObject* object) {
    if (object && !object->IsDestroyed()) engine::GameObject::Destroy(object);
}

} // namespace App

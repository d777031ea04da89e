/*
 * Makes pooled scene objects from one template and returns used ones to a known state. instantiate
 * confirms that the template exists, clones it, lets Measure record scale and rotation, and passes
 * the clone to Place; onReturn hands that record to Restore. Place and Restore are static, so
 * SceneObjectDirectoryProvider can use them with its own counter and records.
 */
#include "foundation/scene/SceneObjectProvider.h"

#include "engine/Log.h"
#include "engine/Templates.h"

namespace App {

void SceneObjectProvider::Prototype::Measure(const engine::GameObject* clone) {
    // Later clones leave the record alone; it changes only after a reset has replaced it.
    if (measured || !clone) return;
    measured = true;
    localScale = clone->transform()->localScale();
    localRotation = clone->transform()->localRotation();
}

std::shared_ptr<engine::GameObject> SceneObjectProvider::Place(engine::GameObject* clone, engine::Transform* poolParent,
                                                               int layer, const std::string& stem, int& runningNumber) {
    engine::GameObject* go = clone ? clone : engine::GameObject::Create();
    if (!go) return nullptr;
    go->transform()->SetParent(poolParent, true);
    if (layer != -1) go->SetLayer(layer);
    // The counter is the caller's, taken by reference: stem "Box" with number 4 gives "Box_4" and
    // leaves 5.
    go->SetName(stem + "_" + std::to_string(runningNumber++));
    // Shares the ownership the object already has; a new shared_ptr made from the raw pointer
    // would delete it a second time.
    return std::static_pointer_cast<engine::GameObject>(go->shared_from_this());
}

void SceneObjectProvider::Restore(engine::GameObject* object, engine::Transform* poolParent,
                                  const Prototype* prototype) {
    if (!object || object->IsDestroyed()) return;
    engine::Transform* tm = object->transform();
    tm->SetParent(poolParent, true);
    // The local values are set after the parent, as they are relative to it.
    tm->SetLocalPosition(engine::Vector3{0, 0, 0});
    const bool known = prototype && prototype->measured;
    tm->SetLocalScale(known ? prototype->localScale : engine::Vector3::One());
    tm->SetLocalRotation(known ? prototype->localRotation : engine::Quaternion{});
    object->SetTag("Untagged");
    object->SetActive(false);
}

SceneObjectProvider::SceneObjectProvider(std::string resourceName, engine::Transform* objectPoolParentTm, int layer)
    : m_resourceName(std::move(resourceName)), m_layer(layer), m_objectPoolParentTm(objectPoolParentTm) {}

std::shared_ptr<engine::GameObject> SceneObjectProvider::instantiate() {
    if (!m_prototype && !m_resourceName.empty()) {
        // While the template is missing the record stays empty, so each call checks and logs
        // again, and Place supplies an empty object.
        if (engine::Templates::Has(m_resourceName))
            m_prototype = Prototype{};
        else
            engine::Log::Error("Cannot load scene object template: '" + m_resourceName + "'");
    }
    engine::GameObject* clone = m_prototype ? engine::Templates::Instantiate(m_resourceName, nullptr) : nullptr;
    // Taken before Place changes the parent, so the pool parent cannot affect the record.
    if (clone) m_prototype->Measure(clone);
    return Place(clone, m_objectPoolParentTm.Get(), m_layer, m_resourceName, m_runningNumber);
}

void SceneObjectProvider::onReset() { m_prototype.reset(); }

void SceneObjectProvider::onReturn(engine::GameObject* object) {
    Restore(object, m_objectPoolParentTm.Get(), m_prototype ? &*m_prototype : nullptr);
}

void SceneObjectProvider::onDestroy(engine::GameObject* object) {
    if (object && !object->IsDestroyed()) engine::GameObject::Destroy(object);
}

} // namespace App

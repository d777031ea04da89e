/*
 * Clones the templates of a folder in rotation and resets the clones when they come back. The
 * first instantiate lists the folder, and a map keeps each clone's template index so that onReturn
 * can restore the right scale and rotation. onReset drops list and map together, since the indexes
 * mean nothing without the list; the running number carries on.
 */
#include "foundation/scene/SceneObjectDirectoryProvider.h"

#include "engine/Log.h"
#include "engine/Templates.h"

namespace App {

SceneObjectDirectoryProvider::SceneObjectDirectoryProvider(std::string resourceRoot,
                                                           engine::Transform* objectPoolParentTm, int layer)
    : m_resourceRoot(std::move(resourceRoot)), m_layer(layer), m_objectPoolParentTm(objectPoolParentTm) {}

std::shared_ptr<engine::GameObject> SceneObjectDirectoryProvider::instantiate() {
    if (!m_prototypes && !m_resourceRoot.empty()) {
        // Set even when the folder turns out empty, so the listing and its error happen once until
        // onReset.
        m_prototypes.emplace();
        for (std::string& path : engine::Templates::List(m_resourceRoot))
            m_prototypes->push_back(Template{std::move(path), {}});
        if (m_prototypes->empty()) engine::Log::Error("No scene object templates in folder: '" + m_resourceRoot + "'");
    }
    engine::GameObject* clone = nullptr;
    size_t index = 0;
    if (m_prototypes && !m_prototypes->empty()) {
        // Place advances the number after this read: with three templates, numbers 0 to 4 pick 0,
        // 1, 2, 0, 1.
        index = static_cast<size_t>(m_runningNumber) % m_prototypes->size();
        Template& chosen = (*m_prototypes)[index];
        clone = engine::Templates::Instantiate(chosen.path, nullptr);
        if (clone) chosen.prototype.Measure(clone);
    }
    if (clone) m_instanceToPrototypeMap[clone] = index;
    return SceneObjectProvider::Place(clone, m_objectPoolParentTm.Get(), m_layer, m_resourceRoot, m_runningNumber);
}

void SceneObjectDirectoryProvider::onReset() {
    m_instanceToPrototypeMap.clear();
    m_prototypes.reset();
}

void SceneObjectDirectoryProvider::onReturn(engine::GameObject* object) {
    const SceneObjectProvider::Prototype* prototype = nullptr;
    auto it = m_instanceToPrototypeMap.find(object);
    // An object missing from the map, such as the empty one Place makes when cloning fails, gets
    // the default scale and rotation.
    if (it != m_instanceToPrototypeMap.end() && m_prototypes && it->second < m_prototypes->size())
        prototype = &(*m_prototypes)[it->second].prototype;
    SceneObjectProvider::Restore(object, m_objectPoolParentTm.Get(), prototype);
}

void SceneObjectDirectoryProvider::onDestroy(engine::GameObject* object) {
    if (!object) return;
    // The key is a raw address that a later object could reuse, so the entry must go.
    m_instanceToPrototypeMap.erase(object);
    if (!object->IsDestroyed()) engine::GameObject::Destroy(object);
}

} // namespace App

#include "foundation/SceneObjectDirectoryProvider.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"

namespace App {
namespace {

SceneObjectDirectoryProvider::TemplateLister& Lister() {
    static SceneObjectDirectoryProvider::TemplateLister lister;
    return lister;
}

} // namespace

SceneObjectDirectoryProvider::SceneObjectDirectoryProvider(std::string resourceRoot,
                                                           engine::Transform* objectPoolParentTm, int layer)
    : m_resourceRoot(std::move(resourceRoot)), m_layer(layer), m_objectPoolParentTm(objectPoolParentTm) {}

void SceneObjectDirectoryProvider::SetTemplateLister(TemplateLister lister) { Lister() = std::move(lister); }

std::vector<std::string> SceneObjectDirectoryProvider::ListTemplates(std::string_view folder) {
    if (Lister()) return Lister()(folder);
    std::vector<std::string> out;
    for (std::string& path : engine::Resources::List(folder))
        if (engine::Templates::Has(path)) out.push_back(std::move(path));
    return out;
}

std::shared_ptr<engine::GameObject> SceneObjectDirectoryProvider::instantiate() {
    if (!m_prototypes && !m_resourceRoot.empty()) {
        m_prototypes.emplace();
        for (std::string& path : ListTemplates(m_resourceRoot)) {
            Prototype proto;
            proto.path = std::move(path);
            m_prototypes->push_back(std::move(proto));
        }
        if (m_prototypes->empty())
            engine::Log::Error("No scene object templates in folder: '" + m_resourceRoot + "'");
    }
    engine::GameObject* go = nullptr;
    std::optional<size_t> index;
    if (m_prototypes && !m_prototypes->empty()) {
        index = static_cast<size_t>(m_runningNumber) % m_prototypes->size();
        Prototype& proto = (*m_prototypes)[*index];
        go = engine::Templates::Instantiate(proto.path, nullptr);
        if (go && !proto.measured) {
            proto.measured = true;
            proto.localScale = go->transform()->localScale();
            proto.localRotation = go->transform()->localRotation();
        }
        if (!go) index.reset();
    }
    if (!go) go = engine::GameObject::Create();
    if (!go) return nullptr;
    if (index) m_instanceToPrototypeMap[go] = *index;
    go->transform()->SetParent(m_objectPoolParentTm.Get(), true);
    if (m_layer != -1) go->SetLayer(m_layer);
    go->SetName(m_resourceRoot + "_" + std::to_string(m_runningNumber++));
    return std::static_pointer_cast<engine::GameObject>(go->shared_from_this());
}

void SceneObjectDirectoryProvider::onReset() {
    m_instanceToPrototypeMap.clear();
    m_prototypes.reset();
}

void SceneObjectDirectoryProvider::onReturn(engine::GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    const Prototype* proto = nullptr;
    auto it = m_instanceToPrototypeMap.find(object);
    if (it != m_instanceToPrototypeMap.end() && m_prototypes && it->second < m_prototypes->size())
        proto = &(*m_prototypes)[it->second];
    engine::Transform* tm = object->transform();
    tm->SetParent(m_objectPoolParentTm.Get(), true);
    tm->SetLocalPosition(engine::Vector3{0, 0, 0});
    tm->SetLocalScale(proto && proto->measured ? proto->localScale : engine::Vector3::One());
    tm->SetLocalRotation(proto && proto->measured ? proto->localRotation : engine::Quaternion{});
    object->SetTag("Untagged");
    object->SetActive(false);
}

void SceneObjectDirectoryProvider::onDestroy(engine::GameObject* object) {
    if (!object) return;
    m_instanceToPrototypeMap.erase(object);
    if (!object->IsDestroyed()) engine::GameObject::Destroy(object);
}

} // namespace App

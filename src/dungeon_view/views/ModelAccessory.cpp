/*
 * Makes, binds, shows and destroys the equipment models worn by a character. Take builds one from
 * a named template, ApplyBone makes its skinned meshes follow the character's skeleton, and
 * GiveBack destroys the object without pooling it.
 */
#include "dungeon_view/views/ModelAccessory.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/view/SkinnedMeshRenderer.h"
#include "foundation/scene/TransformExtensions.h"

namespace PlayerView {

void ModelAccessory::Awake() {
    // A mesh object that is already set is kept; otherwise a direct lookup of "Mesh" supplies it,
    // and it may stay empty.
    if (!m_rendererObject)
        if (engine::Transform* mesh = transform()->Find("Mesh")) m_rendererObject = mesh->gameObject();
    if (!m_trail) m_trail = gameObject()->GetComponentInChildren<engine::WeaponTrail>(true);
}

void ModelAccessory::ApplyBone(engine::Transform* root) {
    if (!root) return;
    for (engine::SkinnedMeshRenderer* skin : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        std::vector<engine::Transform*> bound;
        for (engine::Transform* bone : skin->bones()) {
            if (!bone) continue;
            if (engine::Transform* own = TransformExtensions::FindChildRecursively(root, bone->gameObject()->name()))
                bound.push_back(own);
        }
        skin->SetBones(bound);
        // The root bone keeps its old value when the character has no bone of that name.
        if (engine::Transform* rootBone = skin->rootBone())
            if (engine::Transform* own = TransformExtensions::FindChildRecursively(root, rootBone->gameObject()->name()))
                skin->SetRootBone(own);
    }
}

// With a separate mesh object just that child is switched and the accessory itself stays active;
// without one the whole accessory goes on or off.
void ModelAccessory::setVisibility(bool visible) {
    if (engine::GameObject* mesh = m_rendererObject.Get())
        mesh->SetActive(visible);
    else
        gameObject()->SetActive(visible);
}

ModelAccessory* ModelAccessory::Take(const std::string& name) {
    const std::string path = std::string(TEMPLATE_FOLDER) + name;
    if (name.empty() || !engine::Templates::Has(path)) {
        engine::Log::Error("resource load error : " + name);
        return nullptr;
    }
    engine::GameObject* object = engine::Templates::Instantiate(path, nullptr);
    if (!object) return nullptr;
    ModelAccessory* accessory = object->GetComponent<ModelAccessory>();
    // Templates without the component get it here, so a non-null result can be used as an
    // accessory in either case.
    if (!accessory) accessory = object->AddComponent<ModelAccessory>();
    accessory->SetTemplateName(name);
    return accessory;
}

void ModelAccessory::GiveBack(ModelAccessory* accessory) {
    if (!accessory || accessory->IsDestroyed()) return;
    // Out of the model at once, so that no lookup by name finds it before it is gone.
    accessory->transform()->SetParent(nullptr, false);
    engine::GameObject::Destroy(accessory->gameObject());
}

} // namespace PlayerView

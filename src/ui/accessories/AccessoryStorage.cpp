/*
 * Clones accessories out of the template cache by name and takes them apart again on release. A
 * failed load or a template without the component is logged and gives null, so callers must check
 * the result. Release deals with the weapon trail before the object that carries it.
 */
#include "ui/accessories/AccessoryStorage.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/accessories/Accessory.h"
#include "ui/accessories/SceneObjectManager.h"

namespace AppPlayerView {

Accessory* AccessoryStorage::getAccessory(std::string_view accessoryName) {
    auto asset = SceneObjectManager::LoadSceneObject(std::string(ACCESSORY_PATH_ROOT) + std::string(accessoryName));
    engine::GameObject* clone = asset ? asset->Instantiate() : nullptr;
    if (!clone) {
        engine::Log::Error("resource load error : " + std::string(accessoryName));
        return nullptr;
    }
    auto* accessory = clone->GetComponent<Accessory>();
    if (!accessory) {
        engine::Log::Error("resource load error : " + std::string(accessoryName) + " (the template has no accessory)");
        // The clone already exists here, so it is destroyed at once; otherwise an object that no
        // caller knows of would stay behind.
        engine::GameObject::DestroyImmediate(clone);
        return nullptr;
    }
    accessory->TemplateName = std::string(accessoryName);
    accessory->CollectParticleSystems(); // the template may add its effects after the component
    return accessory;
}

void AccessoryStorage::releaseAccessory(Accessory* accessory) {
    // Null or an already destroyed accessory is ignored, so a repeated release does no harm.
    if (!accessory || accessory->IsDestroyed()) return;
    if (engine::WeaponTrail* trail = accessory->Trail.Get()) {
        trail->Reset();
        trail->gameObject()->SetActive(false);
        trail->DestroyMesh();
        accessory->Trail.Reset();
    }
    engine::GameObject* go = accessory->gameObject();
    // Detached first, so the former parent stops listing it as a child whenever the destruction
    // takes effect.
    go->transform()->SetParent(nullptr);
    engine::GameObject::Destroy(go);
}

} // namespace AppPlayerView

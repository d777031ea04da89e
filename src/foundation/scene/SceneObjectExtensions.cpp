/*
 * Finds children by name and changes layers and active flags on scene objects. A null object is
 * ignored, except that FindSecurely also logs it as not found.
 */
#include "foundation/scene/SceneObjectExtensions.h"

#include <string>

#include "engine/Log.h"
#include "foundation/scene/TransformExtensions.h"

engine::GameObject* SceneObjectExtensions::FindSecurely(engine::GameObject* self, std::string_view name,
                                                        bool recursive) {
    if (self) {
        for (engine::Transform* child : self->transform()->children()) {
            if (child->gameObject()->name() == name) return child->gameObject();
            // A child's whole subtree is searched before its next sibling is looked at, so a deep
            // match under the first child wins over a second child of that name.
            if (recursive)
                if (engine::Transform* found = TransformExtensions::FindChildRecursively(child, name))
                    return found->gameObject();
        }
    }
    engine::Log::Error("SceneObject `" + std::string(name) + "' not found!");
    return nullptr;
}

void SceneObjectExtensions::SetLayerRecursively(engine::GameObject* self, int layer) {
    if (!self) return;
    self->SetLayer(layer);
    // Inactive children are not skipped here; each one in the list gets the layer.
    for (engine::Transform* child : self->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

void SceneObjectExtensions::SetStaticRecursively(engine::GameObject* /*self*/, bool /*isStatic*/) {}

void SceneObjectExtensions::SetActiveIfDifferent(engine::GameObject* self, bool active) {
    if (self && self->activeSelf() != active) self->SetActive(active);
}

void SceneObjectExtensions::ForceUpdateInCanvase(engine::GameObject* self) {
    if (!self) return;
    // The second call reads the flag the first has just flipped, so an active object goes inactive
    // and then active again.
    self->SetActive(!self->activeSelf());
    self->SetActive(!self->activeSelf());
}
